#pragma once
// The save files in the data folder: each written whole and replaced atomically (a crash or a
// full disk mid-write leaves the previous file intact), each read whole and turned back into
// JSON. Writers report failure by result; readers throw SaveLoadError for tryLoad to catch.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_reader.hpp"
#include "save/save_json_writer.hpp"

namespace game {

class SaveStore {
 public:
  SaveStore(std::string dataFolder, JsonAES cipher);

  // Data folder joined with the file's name, which must be one plain name with its leading
  // separator ("/duckUIdata.json"): no sub-folders, nothing that climbs out.
  std::optional<std::string> pathOf(const SaveFile& file) const;

  // Replaces the file with the stored form of `jsonText`; false (old file kept) on failure.
  [[nodiscard]] bool writeText(const SaveFile& file, std::string_view jsonText) const;
  // A record, or a list of records or numbers.
  template <class T>
  [[nodiscard]] bool writeValue(const SaveFile& file, const T& value) const {
    return writeText(file, SaveJsonWriter::toText(value));
  }
  template <class T>
  [[nodiscard]] bool writeSingle(const SaveFile& file, std::string_view key, const T& value) const {
    return writeText(file, SaveJsonWriter::singleValue(key, value));
  }

  // The stored form of a JSON text, and back; nothing when the stored text is damaged.
  std::optional<std::string> storedForm(std::string_view jsonText, SaveForm form) const;
  std::optional<std::string> jsonFromStored(std::string_view stored, SaveForm form) const;

  // Whole file → JSON text; nothing when missing, too large or damaged.
  std::optional<std::string> readJsonText(const SaveFile& file) const;

  // Throwing readers for load routines (run them inside tryLoad).
  nlohmann::json readObject(const SaveFile& file) const;
  nlohmann::json readArray(const SaveFile& file) const;
  template <SaveRecord R>
  void readRecordInto(const SaveFile& file, R& record) const {
    SaveJsonReader::readInto(readObject(file), record);
  }
  std::int32_t readSingleInt(const SaveFile& file, std::string_view key) const;
  bool readSingleBool(const SaveFile& file, std::string_view key) const;
  std::int64_t readSingleTimestampSeconds(const SaveFile& file, std::string_view key) const;

  const std::string& dataFolder() const { return dataFolder_; }

 private:
  nlohmann::json readParsed(const SaveFile& file) const;

  std::string dataFolder_;
  JsonAES cipher_;
};

}  // namespace game

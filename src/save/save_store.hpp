#pragma once
// The save files in the data folder: each written whole and replaced atomically (a crash or a
// full disk mid-write leaves the previous file intact), each read whole and turned back into
// JSON. Writers report failure by result; readers throw SaveLoadError for tryLoad to catch.
//
// Two modes serve the save keeper's passes:
// - staging: while a save pass runs, writes go into the pass's SaveSetCommit instead of the
//   folder, and the pass commits the whole set at its end;
// - a backup folder: a file that is missing, damaged or refused by its checks is read from the
//   backup instead, and every such event is noted for the keeper to log.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_json_reader.hpp"
#include "save/save_json_writer.hpp"

namespace game {

class SaveSetCommit;

// What a read met on its way: a file that did not load, and whether the backup stood in.
struct SaveReadNote {
  std::string name;
  std::string reason;
  bool fromBackup = false;
};

class SaveStore {
 public:
  // Throws SaveLoadError with the reason when the parsed JSON is not acceptable.
  using Check = std::function<void(const nlohmann::json&)>;

  SaveStore(std::string dataFolder, JsonAES cipher, SaveFiles* files = nullptr);

  // Data folder joined with the file's name, which must be one plain name with its leading
  // separator ("/duckUIdata.json"): no sub-folders, nothing that climbs out.
  std::optional<std::string> pathOf(const SaveFile& file) const;

  // Writes go into `pass` (nothing reaches the folder until it commits); null: straight to disk.
  void stageInto(SaveSetCommit* pass) { staging_ = pass; }
  // Reads that fail fall back to the same file in `folder`; notes go to `notes` (may be null).
  void fallBackTo(std::optional<std::string> folder, std::vector<SaveReadNote>* notes);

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

  // Throwing readers for load routines (run them inside tryLoad). `check` refuses values that
  // parse but cannot be the player's (a refused file is treated like a damaged one).
  nlohmann::json readObject(const SaveFile& file, const Check& check = {}) const;
  nlohmann::json readArray(const SaveFile& file, const Check& check = {}) const;
  template <SaveRecord R>
  void readRecordInto(const SaveFile& file, R& record) const {
    SaveJsonReader::readInto(readObject(file), record);
  }
  std::int32_t readSingleInt(const SaveFile& file, std::string_view key,
                             const std::function<bool(std::int32_t)>& acceptable = {}) const;
  bool readSingleBool(const SaveFile& file, std::string_view key) const;
  std::int64_t readSingleTimestampSeconds(const SaveFile& file, std::string_view key) const;

  const std::string& dataFolder() const { return dataFolder_; }
  SaveFiles& files() const { return *files_; }

 private:
  enum class Shape { object, array };
  // Reads, parses and checks the file in `folder`; throws SaveLoadError naming the file.
  nlohmann::json readFrom(const std::string& folder, const SaveFile& file, Shape shape,
                          const Check& check) const;
  nlohmann::json readParsed(const SaveFile& file, Shape shape, const Check& check) const;
  std::optional<std::string> readJsonTextIn(const std::string& folder, const SaveFile& file) const;

  std::string dataFolder_;
  JsonAES cipher_;
  SaveFiles* files_;
  SaveSetCommit* staging_ = nullptr;
  std::optional<std::string> backupFolder_;
  std::vector<SaveReadNote>* notes_ = nullptr;
};

}  // namespace game

#include "save/save_store.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/platform/atomic_file.hpp"
#include "save/save_limits.hpp"

namespace game {
namespace {

bool isPlainFileName(std::string_view name) {
  if (name.size() < 2 || name.front() != '/') return false;
  std::string_view bare = name.substr(1);
  if (bare == "." || bare == "..") return false;
  return bare.find('/') == std::string_view::npos && bare.find('\0') == std::string_view::npos;
}

std::string withoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool isTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string describe(const SaveFile& file, std::string_view what) {
  return std::string(file.name) + ": " + std::string(what);
}

}  // namespace

SaveStore::SaveStore(std::string dataFolder, JsonAES cipher)
    : dataFolder_(withoutTrailingSeparator(std::move(dataFolder))), cipher_(std::move(cipher)) {}

std::optional<std::string> SaveStore::pathOf(const SaveFile& file) const {
  if (!isPlainFileName(file.name)) return std::nullopt;
  return dataFolder_ + std::string(file.name);
}

std::optional<std::string> SaveStore::storedForm(std::string_view jsonText, SaveForm form) const {
  if (form == SaveForm::plain) return std::string(jsonText);
  return cipher_.JsonEncrypt(jsonText);
}

std::optional<std::string> SaveStore::jsonFromStored(std::string_view stored,
                                                     SaveForm form) const {
  if (stored.size() > kMaxSaveFileBytes) return std::nullopt;
  if (form == SaveForm::plain) return std::string(stored);
  // A file passed through an editor or a copy tool may gain a line break at its end; that costs
  // the player nothing. Anything else that is not Base64 stays damage.
  while (!stored.empty() && isTrailingSpace(stored.back())) stored.remove_suffix(1);
  return cipher_.JsonDecrypt(stored);
}

bool SaveStore::writeText(const SaveFile& file, std::string_view jsonText) const {
  auto path = pathOf(file);
  if (!path) return false;
  auto stored = storedForm(jsonText, file.form);
  if (!stored || stored->size() > kMaxSaveFileBytes) return false;
  return engine::writeFileAtomic(*path, *stored);
}

std::optional<std::string> SaveStore::readJsonText(const SaveFile& file) const {
  auto path = pathOf(file);
  if (!path) return std::nullopt;
  // Refuse an oversized file before reading any of it.
  std::error_code error;
  auto size = std::filesystem::file_size(*path, error);
  if (error || size > kMaxSaveFileBytes) return std::nullopt;
  auto stored = engine::readWholeFile(*path);
  if (!stored) return std::nullopt;
  return jsonFromStored(*stored, file.form);
}

nlohmann::json SaveStore::readParsed(const SaveFile& file) const {
  auto path = pathOf(file);
  if (!path) throw SaveLoadError(describe(file, "not a save file name"));
  auto text = readJsonText(file);
  if (!text) {
    std::error_code error;
    const bool exists = std::filesystem::exists(*path, error);
    throw SaveLoadError(describe(file, exists ? "damaged or unreadable" : "missing"));
  }
  try {
    return SaveJsonReader::parse(*text);
  } catch (const SaveLoadError& failure) {
    throw SaveLoadError(describe(file, failure.what()));
  }
}

nlohmann::json SaveStore::readObject(const SaveFile& file) const {
  auto parsed = readParsed(file);
  if (!parsed.is_object()) throw SaveLoadError(describe(file, "expected a JSON object"));
  return parsed;
}

nlohmann::json SaveStore::readArray(const SaveFile& file) const {
  auto parsed = readParsed(file);
  if (!parsed.is_array()) throw SaveLoadError(describe(file, "expected a JSON array"));
  return parsed;
}

std::int32_t SaveStore::readSingleInt(const SaveFile& file, std::string_view key) const {
  return SaveJsonReader::singleInt(readObject(file), key);
}

bool SaveStore::readSingleBool(const SaveFile& file, std::string_view key) const {
  return SaveJsonReader::singleBool(readObject(file), key);
}

std::int64_t SaveStore::readSingleTimestampSeconds(const SaveFile& file,
                                                   std::string_view key) const {
  return SaveJsonReader::singleTimestampSeconds(readObject(file), key);
}

}  // namespace game

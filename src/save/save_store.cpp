/*
 * Turns the game's JSON into stored files and back. A write checks the name, encodes the text,
 * then either joins the staged set or replaces the file on disk at once. A read runs the other way
 * through name, size, decoding, parsing, shape and the caller's check, and a failure at any of
 * these steps sends it to the backup folder if one is set. Decoding helpers report failure as an
 * empty optional; readFrom turns that into a SaveLoadError with a reason.
 */
#include "save/save_store.hpp"

#include <utility>

#include "save/save_limits.hpp"
#include "save/save_set.hpp"

namespace game {
namespace {

// The size test refuses "/" alone, and a second slash refuses "/a/b". An embedded NUL is refused
// because a C string path would end there and name a different file.
bool isPlainFileName(std::string_view name) {
  if (name.size() < 2 || name.front() != '/') return false;
  std::string_view bare = name.substr(1);
  if (bare == "." || bare == "..") return false;
  return bare.find('/') == std::string_view::npos && bare.find('\0') == std::string_view::npos;
}

// File names bring their own leading slash, so "/data//" must become "/data" before they are
// joined. The loop stops at one character, which keeps "/" from becoming empty.
std::string withoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool isTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string describe(const SaveFile& file, std::string_view what) {
  return std::string(file.name) + ": " + std::string(what);
}

}  // namespace

SaveStore::SaveStore(std::string dataFolder, JsonAES cipher, SaveFiles* files)
    : dataFolder_(withoutTrailingSeparator(std::move(dataFolder))),
      cipher_(std::move(cipher)),
      files_(files != nullptr ? files : &diskSaveFiles()) {}

// Passing no folder turns the fallback off, but failures are still noted if `notes` is set. The
// list is borrowed, so it must outlive the reads that add to it.
void SaveStore::fallBackTo(std::optional<std::string> folder, std::vector<SaveReadNote>* notes) {
  backupFolder_ = folder ? std::optional(withoutTrailingSeparator(*folder)) : std::nullopt;
  notes_ = notes;
}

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
  // The limit counts the stored bytes as they came, trailing white space included.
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
  // Same limit as on reading: a text too long to be read back must not replace a file that still
  // loads.
  if (!stored || stored->size() > kMaxSaveFileBytes) return false;
  // In staging mode true only means the bytes joined the set; whether they reach the folder is
  // known when the pass commits.
  if (staging_ != nullptr) {
    staging_->stage(std::string(file.name), std::move(*stored));
    return true;
  }
  return replaceFileAtomically(*files_, dataFolder_, std::string(file.name), *stored);
}

std::optional<std::string> SaveStore::readJsonTextIn(const std::string& folder,
                                                     const SaveFile& file) const {
  if (!isPlainFileName(file.name)) return std::nullopt;
  const std::string path = folder + std::string(file.name);
  // Refuse an oversized file before reading any of it.
  const auto size = files_->sizeOf(path);
  if (!size || *size > kMaxSaveFileBytes) return std::nullopt;
  auto stored = files_->read(path);
  if (!stored) return std::nullopt;
  return jsonFromStored(*stored, file.form);
}

std::optional<std::string> SaveStore::readJsonText(const SaveFile& file) const {
  return readJsonTextIn(dataFolder_, file);
}

nlohmann::json SaveStore::readFrom(const std::string& folder, const SaveFile& file, Shape shape,
                                   const Check& check) const {
  if (!isPlainFileName(file.name)) throw SaveLoadError(describe(file, "not a save file name"));
  auto text = readJsonTextIn(folder, file);
  if (!text) {
    // Asked only after the read failed, to choose the wording. An oversized file counts as
    // "damaged or unreadable".
    const bool exists = files_->exists(folder + std::string(file.name));
    throw SaveLoadError(describe(file, exists ? "damaged or unreadable" : "missing"));
  }
  nlohmann::json parsed;
  try {
    parsed = SaveJsonReader::parseRecords(*text);
  } catch (const SaveLoadError& failure) {
    throw SaveLoadError(describe(file, failure.what()));
  }
  if (shape == Shape::object && !parsed.is_object())
    throw SaveLoadError(describe(file, "expected a JSON object"));
  if (shape == Shape::array && !parsed.is_array())
    throw SaveLoadError(describe(file, "expected a JSON array"));
  // Other standard exceptions from the check also become SaveLoadError, the one type readParsed
  // catches; otherwise they would skip the backup.
  if (check) {
    try {
      check(parsed);
    } catch (const SaveLoadError& refused) {
      throw SaveLoadError(describe(file, refused.what()));
    } catch (const std::exception& refused) {
      throw SaveLoadError(describe(file, refused.what()));
    }
  }
  return parsed;
}

nlohmann::json SaveStore::readParsed(const SaveFile& file, Shape shape, const Check& check) const {
  try {
    return readFrom(dataFolder_, file, shape, check);
  } catch (const SaveLoadError& failure) {
    // Separates a damaged file from an absent one: a file missing here that no backup can supply
    // is thrown but not noted.
    const bool inFolder = files_->exists(dataFolder_ + std::string(file.name));
    if (!backupFolder_) {
      if (notes_ != nullptr && inFolder) notes_->push_back({std::string(file.name), failure.what()});
      throw;
    }
    try {
      // The backup copy must pass the same shape and check. It is only returned, not written back,
      // so the data folder keeps its bad file until the next write.
      nlohmann::json parsed = readFrom(*backupFolder_, file, shape, check);
      if (notes_ != nullptr) notes_->push_back({std::string(file.name), failure.what(), true});
      return parsed;
    } catch (const SaveLoadError&) {
      if (notes_ != nullptr && inFolder) notes_->push_back({std::string(file.name), failure.what()});
      // Names `failure` because a bare throw here would pass on the backup's error instead of the
      // data folder's.
      throw failure;
    }
  }
}

nlohmann::json SaveStore::readObject(const SaveFile& file, const Check& check) const {
  return readParsed(file, Shape::object, check);
}

nlohmann::json SaveStore::readArray(const SaveFile& file, const Check& check) const {
  return readParsed(file, Shape::array, check);
}

std::int32_t SaveStore::readSingleInt(const SaveFile& file, std::string_view key,
                                      const std::function<bool(std::int32_t)>& acceptable) const {
  // The range test runs inside the check so that a refused value leads to the backup. The object
  // returned has therefore passed it, and the key can be read again below.
  const nlohmann::json object = readObject(file, [&](const nlohmann::json& parsed) {
    const std::int32_t value = SaveJsonReader::singleInt(parsed, key);
    if (acceptable && !acceptable(value))
      throw SaveLoadError("\"" + std::string(key) + "\" " + std::to_string(value) + " is out of range");
  });
  return SaveJsonReader::singleInt(object, key);
}

bool SaveStore::readSingleBool(const SaveFile& file, std::string_view key) const {
  return SaveJsonReader::singleBool(readObject(file), key);
}

std::int64_t SaveStore::readSingleTimestampSeconds(const SaveFile& file,
                                                   std::string_view key) const {
  const nlohmann::json object = readObject(file, [&](const nlohmann::json& parsed) {
    (void)SaveJsonReader::singleTimestampSeconds(parsed, key);
  });
  return SaveJsonReader::singleTimestampSeconds(object, key);
}

}  // namespace game

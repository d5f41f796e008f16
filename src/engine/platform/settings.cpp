/*
 * Integer settings are loaded from one JSON file into a sorted map, and reads are answered from
 * that map alone. A change updates the map first and then rewrites the whole file from it. The
 * folder is held by pointer, so it must outlive this object.
 */
#include "engine/platform/settings.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine {

Settings::Settings(const DataFolder& folder) : folder_(&folder) { reload(); }

void Settings::reload() {
  values_.clear();
  foundDamaged_ = false;
  const auto text = folder_->read(kSettingsFile);
  if (!text) return;
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  // With exceptions turned off, a failed parse yields a discarded value, which is not an object
  // either. Valid JSON of another shape, such as [1,2], therefore also counts as damaged.
  if (!doc.is_object()) {
    logError("the stored settings are damaged; starting from empty settings");
    foundDamaged_ = true;
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    // Entries such as 1.5, true or "1" are skipped, and the next write drops them from the file.
    if (!value.is_number_integer()) continue;
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
      continue;
    values_[key] = static_cast<std::int32_t>(wide);
  }
}

std::int32_t Settings::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Settings::setInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  // Setting an unchanged value costs no file write.
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  persist();
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  persist();
}

void Settings::deleteAll() {
  values_.clear();
  persist();
}

void Settings::persist() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  writeFailed_ = !folder_->write(kSettingsFile, doc.dump());
  if (writeFailed_) logError("the settings could not be stored");
}

}  // namespace engine

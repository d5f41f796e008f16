#pragma once
// The stored integer settings, kept as "/prefs.json" in the data folder: one flat JSON object of
// integers such as {"firstStart":1,"isTutorial":2}. Every change is written through at once
// (atomically), so a crash never loses a setting that was already set. A missing key reads 0.
// A damaged file is logged and read as empty; it is replaced at the next change.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/data_folder.hpp"

namespace engine {

inline constexpr std::string_view kSettingsFile = "/prefs.json";

class Settings {
 public:
  explicit Settings(const DataFolder& folder);

  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  void setInt(std::string_view key, std::int32_t value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  void reload();  // reads the file again (tests use it to mimic a restart)
  bool lastWriteFailed() const { return writeFailed_; }
  // True when the file was there at the last reading but could not be read as settings.
  bool foundDamaged() const { return foundDamaged_; }

 private:
  void persist();

  const DataFolder* folder_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool writeFailed_ = false;
  bool foundDamaged_ = false;
};

}  // namespace engine

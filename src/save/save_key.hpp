#pragma once
// Where the save-file key text comes from: the environment variable DUCKISLE_SAVE_KEY when it
// is set and not empty, else "saveKey" of the app settings file, else the fallback below.
// The key is configuration, not a secret we could keep on a phone; still, it is never logged.
#include <string>
#include <string_view>

namespace game {

// The key every farm so far was saved with. It is what content/settings.json ships; it lives
// here only so that a missing or incomplete settings file still opens existing saves.
inline constexpr std::string_view kFallbackSaveKey = "mintHarborQuill7";

inline constexpr const char* kSaveKeyEnvironmentVariable = "DUCKISLE_SAVE_KEY";

std::string saveKeyFromSettings(const std::string& settingsFile);

}  // namespace game

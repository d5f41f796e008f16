/*
 * Settles on one key text, opening the settings file only when the environment gives none.
 * Failures to read or understand that file are not reported; they lead to the fallback.
 */
#include "save/save_key.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.hpp"

namespace game {
namespace {

std::string keyFromFile(const std::string& settingsFile) {
  auto text = engine::readWholeFile(settingsFile);
  if (!text) return std::string(kFallbackSaveKey);
  auto settings = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // A failed parse yields a discarded value, which is not an object either, so this test covers
  // damaged text too.
  if (!settings.is_object()) return std::string(kFallbackSaveKey);
  auto found = settings.find("saveKey");
  if (found == settings.end() || !found->is_string()) return std::string(kFallbackSaveKey);
  return found->get<std::string>();
}

}  // namespace

std::string saveKeyFromSettings(const std::string& settingsFile) {
  const char* fromEnvironment = std::getenv(kSaveKeyEnvironmentVariable);
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return keyFromFile(settingsFile);
}

}  // namespace game

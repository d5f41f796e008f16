/*
 * Builds the advert settings in layers: the defaults of AdSettings, then the file's texts, then
 * the environment. A later layer overwrites only what it supplies, and both helpers treat an empty
 * text as absent. Problems with the file are not reported to the caller.
 */
#include "ads/ad_settings.hpp"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {
namespace {

void takeText(const nlohmann::json& settings, const char* key, std::string& into) {
  const auto found = settings.find(key);
  if (found != settings.end() && found->is_string() && !found->get<std::string>().empty())
    into = found->get<std::string>();
}

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

AdFailure adFailureFromText(const std::string& text) {
  if (text == "load") return AdFailure::load;
  if (text == "show") return AdFailure::show;
  return AdFailure::none;
}

AdSettings adSettingsFromFile(const std::string& settingsFile) {
  AdSettings result;
  std::ifstream file(settingsFile);
  if (file) {
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so the
    // defaults stay.
    const nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
    if (settings.is_object()) {
      takeText(settings, "adUnitChickPotion", result.chickPotionUnit);
      takeText(settings, "adUnitCoin", result.coinUnit);
      takeText(settings, "adUnitGem", result.gemUnit);
      takeText(settings, "adProvider", result.provider);
      std::string failure;
      takeText(settings, "adFailure", failure);
      result.failure = adFailureFromText(failure);
    }
  }
  if (const char* provider = environment(AdSettings::kProviderEnvironment)) result.provider = provider;
  // A set but unknown word maps to none, so it also cancels a failure chosen in the file.
  if (const char* failure = environment(AdSettings::kFailureEnvironment))
    result.failure = adFailureFromText(failure);
  return result;
}

}  // namespace game

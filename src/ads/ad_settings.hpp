#pragma once
// How the adverts are set up for this build: the three advert unit identifiers, the provider
// chosen at start-up and, for tests and for a build without an advert network, a way to make
// loading or showing fail. Read from the app settings file (content/settings.json); the
// environment may override the provider and the failure.
#include <string>

namespace game {

enum class AdFailure {
  none,  // adverts load and show
  load,  // every load fails
  show,  // adverts load, but showing fails
};

struct AdSettings {
  static constexpr const char* kBuiltInProvider = "builtIn";
  static constexpr const char* kProviderEnvironment = "DUCKISLE_AD_PROVIDER";
  static constexpr const char* kFailureEnvironment = "DUCKISLE_AD_FAILURE";

  std::string chickPotionUnit = "duckisle-reward-chickpotion";
  std::string coinUnit = "duckisle-reward-coin";
  std::string gemUnit = "duckisle-reward-gem";
  std::string provider = kBuiltInProvider;
  AdFailure failure = AdFailure::none;
};

// "none", "load" or "show"; anything else is none.
AdFailure adFailureFromText(const std::string& text);

// The settings file's advert keys ("adUnitChickPotion", "adUnitCoin", "adUnitGem",
// "adProvider", "adFailure"), then the environment. A missing or unreadable file, or a missing
// key, keeps the default.
AdSettings adSettingsFromFile(const std::string& settingsFile);

}  // namespace game

// The advert settings of the app settings file: unit identifiers, the provider and the failure
// setting, with the environment having the last word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ads/ad_settings.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Clears both environment variables before each test, against values inherited from the shell, and
// after it, so that what one test sets does not reach the next.
class AdSettingsFile : public ::testing::Test {
 protected:
  AdSettingsFile() {
    unsetenv(game::AdSettings::kFailureEnvironment);
    unsetenv(game::AdSettings::kProviderEnvironment);
  }
  ~AdSettingsFile() override {
    unsetenv(game::AdSettings::kFailureEnvironment);
    unsetenv(game::AdSettings::kProviderEnvironment);
  }
  std::string write(const std::string& text) {
    const std::string path = folder_.path() + "/settings.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. A second call in the same test overwrites the first file.
    std::ofstream(path) << text;
    return path;
  }
  testsupport::TempFolder folder_;
};

// Reads the real content folder, so changing the shipped provider, failure setting or unit names
// means changing this test too.
TEST_F(AdSettingsFile, TheShippedSettingsUseOurOwnAdvertsThatDoNotFail) {
  const game::AdSettings settings = game::adSettingsFromFile(std::string(DUCKISLE_CONTENT_DIR) + "/settings.json");
  EXPECT_EQ(settings.provider, game::AdSettings::kBuiltInProvider);
  EXPECT_EQ(settings.failure, game::AdFailure::none);
  EXPECT_EQ(settings.chickPotionUnit, "duckisle-reward-chickpotion");
  EXPECT_EQ(settings.coinUnit, "duckisle-reward-coin");
  EXPECT_EQ(settings.gemUnit, "duckisle-reward-gem");
}

// Every value differs from its default and the units differ from one another, so a key that is
// ignored or mixed up shows.
TEST_F(AdSettingsFile, ReadsTheUnitsAndTheFailure) {
  const game::AdSettings settings = game::adSettingsFromFile(
      write(R"({"adUnitChickPotion":"a","adUnitCoin":"b","adUnitGem":"c","adFailure":"show"})"));
  EXPECT_EQ(settings.chickPotionUnit, "a");
  EXPECT_EQ(settings.coinUnit, "b");
  EXPECT_EQ(settings.gemUnit, "c");
  EXPECT_EQ(settings.failure, game::AdFailure::show);
}

TEST_F(AdSettingsFile, AMissingOrDamagedFileKeepsTheDefaults) {
  // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object whose
  // adFailure is a number. The text is added to each message to tell which one failed.
  for (const std::string& text : {std::string("{not json"), std::string("[1,2]"), std::string(R"({"adFailure":7})")}) {
    const game::AdSettings settings = game::adSettingsFromFile(write(text));
    EXPECT_EQ(settings.failure, game::AdFailure::none) << text;
    EXPECT_EQ(settings.gemUnit, "duckisle-reward-gem") << text;
  }
  // The missing file is checked separately, through a path that was never written.
  EXPECT_EQ(game::adSettingsFromFile(folder_.path() + "/none.json").provider, game::AdSettings::kBuiltInProvider);
}

TEST_F(AdSettingsFile, TheEnvironmentHasTheLastWord) {
  setenv(game::AdSettings::kFailureEnvironment, "load", 1);
  setenv(game::AdSettings::kProviderEnvironment, "none", 1);
  // The file says "show" while the environment says "load", so the result tells which of the two
  // won.
  const game::AdSettings settings = game::adSettingsFromFile(write(R"({"adFailure":"show"})"));
  EXPECT_EQ(settings.failure, game::AdFailure::load);
  EXPECT_EQ(settings.provider, "none");
}

// The match is exact and case-sensitive: "LOAD" and the empty text both fall back to none, just as
// "none" does.
TEST(AdFailureText, OnlyTheTwoWordsMeanFailure) {
  EXPECT_EQ(game::adFailureFromText("load"), game::AdFailure::load);
  EXPECT_EQ(game::adFailureFromText("show"), game::AdFailure::show);
  EXPECT_EQ(game::adFailureFromText("none"), game::AdFailure::none);
  EXPECT_EQ(game::adFailureFromText("LOAD"), game::AdFailure::none);
  EXPECT_EQ(game::adFailureFromText(""), game::AdFailure::none);
}

}  // namespace

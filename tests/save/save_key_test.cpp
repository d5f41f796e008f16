/*
 * Checks which source supplies the save key: a non-empty environment variable comes first, then
 * the text under saveKey in the settings file, then a built-in fallback. The fixture clears the
 * variable around each test, since a value left in it would hide whatever the file says.
 */
#include "save/save_key.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "save/temp_folder.hpp"

namespace game {
namespace {

class SaveKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv(kSaveKeyEnvironmentVariable); }
  // The variable belongs to the whole process, so it is cleared again for the tests that run
  // afterwards.
  void TearDown() override { ::unsetenv(kSaveKeyEnvironmentVariable); }
  std::string settingsWith(std::string_view content) const {
    std::string path = folder.path() + "/settings.json";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // anyone reads it. A second call replaces the first content.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  savetest::TempFolder folder;
};

TEST_F(SaveKeyTest, ShippedSettingsHoldTheKeyExistingFarmsUse) {
  EXPECT_EQ(saveKeyFromSettings(std::string(DUCKISLE_CONTENT_DIR) + "/settings.json"),
            "mintHarborQuill7");
}

TEST_F(SaveKeyTest, SettingsFileDecidesAndFallsBackWhenItCannot) {
  struct Case {
    std::string_view content;
    std::string_view key;
  };
  const Case cases[] = {
      {R"({"saveKey":"otherKeyText","fontFile":""})", "otherKeyText"},
      {R"({"saveKey":""})", ""},  // an empty key is a key: sixteen zero bytes
      {R"({"fontFile":""})", kFallbackSaveKey},
      {R"({"saveKey":7})", kFallbackSaveKey},
      {R"(["saveKey"])", kFallbackSaveKey},
      {"not json", kFallbackSaveKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.content));
    EXPECT_EQ(saveKeyFromSettings(settingsWith(c.content)), c.key);
  }
  // A missing file is treated like an unreadable one and gives the fallback.
  EXPECT_EQ(saveKeyFromSettings(folder.path() + "/none.json"), kFallbackSaveKey);
}

TEST_F(SaveKeyTest, EnvironmentOverridesTheSettings) {
  const std::string settings = settingsWith(R"({"saveKey":"fromSettings"})");
  ::setenv(kSaveKeyEnvironmentVariable, "fromEnvironment", 1);
  EXPECT_EQ(saveKeyFromSettings(settings), "fromEnvironment");
  ::setenv(kSaveKeyEnvironmentVariable, "", 1);  // set but empty counts as not set
  EXPECT_EQ(saveKeyFromSettings(settings), "fromSettings");
}

}  // namespace
}  // namespace game

// The settings page as the player reaches it: the HUD's gear opens it over the farm, its two
// switches silence the mixer at once and stay as set across a restart of the app, it shows the
// version, and "save now" runs the farm's save pass and says how that went.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ducks/money.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "settings/settings_page.hpp"
#include "settings/sound_switches.hpp"
#include "startup/startup_fixture.hpp"
#include "update/update_check.hpp"

namespace startuptest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingsPageTest : public StartupFixture {
 protected:
  // The farm as a player finds it, its start-up and the greeting behind it.
  game::FarmScene& farm() {
    game::FarmScene& farm = buildFarm();
    frame();
    advance(0.1f);
    return farm;
  }

  static engine::GameObject& gear(game::FarmScene& farm) {
    engine::GameObject* button = farm.duckUIobj->findChild("settingsButton");
    EXPECT_NE(button, nullptr);
    return *button;
  }
  static engine::GameObject& control(game::FarmScene& farm, const char* path) {
    engine::GameObject* found = farm.settingsPage->window->findChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  static bool open(game::FarmScene& farm) { return farm.settingsPage->page->activeInHierarchy(); }

  void openSettings(game::FarmScene& farm) {
    tapWidget(gear(farm));
    advance(0.3f);  // the pop-in
  }
};

TEST_F(SettingsPageTest, TheGearOpensThePageOverTheFarmAndTheCrossClosesIt) {
  game::FarmScene& f = farm();
  ASSERT_FALSE(open(f));
  backend().clearSounds();
  tapWidget(gear(f));
  EXPECT_TRUE(open(f));
  EXPECT_EQ(f.settingsPage->page->localScale().x, 1.0f) << "the cover is whole from the start";
  EXPECT_LT(f.settingsPage->window->localScale().x, 1.0f) << "the card pops in";
  EXPECT_THAT(soundsPlayed(), ElementsAre("click"));
  EXPECT_FALSE(f.cameraDrag->activeSelf());
  advance(0.3f);
  EXPECT_EQ(f.settingsPage->window->localScale().x, 1.0f);
  EXPECT_EQ(control(f, "version").getComponent<engine::Text>()->text(),
            std::string("버전 ") + game::UpdateCheck::kRunningVersion);

  // The farm goes on underneath: the game clock is not held.
  const double before = game().time();
  advance(1.0f);
  EXPECT_GT(game().time(), before + 0.9);

  backend().clearSounds();
  tapWidget(control(f, "settingsClose"));
  EXPECT_THAT(soundsPlayed(), ElementsAre("close"));
  advance(0.2f);
  EXPECT_FALSE(open(f));
  EXPECT_TRUE(f.cameraDrag->activeSelf());
}

TEST_F(SettingsPageTest, SoundEffectsOffSilencesTheMixerAtOnceAndStaysOffAfterARestart) {
  game::FarmScene& f = farm();
  openSettings(f);
  engine::GameObject& sound = control(f, "soundEffectsRow/soundEffectsSwitch");
  tapWidget(sound);
  EXPECT_TRUE(backend().soundsMuted());
  EXPECT_FALSE(backend().musicMuted());
  EXPECT_EQ(sound.getComponent<engine::Image>()->picture, game::SettingsPage::kSwitchOffPicture);
  EXPECT_EQ(sound.findChild("state")->getComponent<engine::Text>()->text(), "꺼짐");
  EXPECT_EQ(settings().getInt(game::setting::soundEffectsOff), 1);

  // Nothing is heard any more: the close cross's sound goes nowhere.
  backend().clearSounds();
  tapWidget(control(f, "settingsClose"));
  advance(0.2f);
  EXPECT_THAT(soundsPlayed(), IsEmpty());

  // A fresh start of the app: the mixer starts unmuted, the stored switch silences it again.
  backend().setMuted(false, false);
  restartGame();
  EXPECT_TRUE(backend().soundsMuted());
  EXPECT_FALSE(backend().musicMuted());
  game::FarmScene& again = farm();
  openSettings(again);
  EXPECT_EQ(control(again, "soundEffectsRow/soundEffectsSwitch/state").getComponent<engine::Text>()->text(),
            "꺼짐");

  // And back on: the click of the switch itself is heard.
  backend().clearSounds();
  tapWidget(control(again, "soundEffectsRow/soundEffectsSwitch"));
  EXPECT_FALSE(backend().soundsMuted());
  EXPECT_THAT(soundsPlayed(), ElementsAre("click"));
  EXPECT_EQ(settings().getInt(game::setting::soundEffectsOff), 0);
}

TEST_F(SettingsPageTest, MusicOffSilencesTheMusicOnlyAndStaysOffAfterARestart) {
  game::FarmScene& f = farm();
  openSettings(f);
  tapWidget(control(f, "musicRow/musicSwitch"));
  EXPECT_TRUE(backend().musicMuted());
  EXPECT_FALSE(backend().soundsMuted());
  EXPECT_EQ(settings().getInt(game::setting::musicOff), 1);
  EXPECT_EQ(control(f, "musicRow/musicSwitch/state").getComponent<engine::Text>()->text(), "꺼짐");

  backend().setMuted(false, false);
  restartGame();
  EXPECT_TRUE(backend().musicMuted());
  EXPECT_FALSE(backend().soundsMuted());

  game::FarmScene& again = farm();
  openSettings(again);
  tapWidget(control(again, "musicRow/musicSwitch"));
  EXPECT_FALSE(backend().musicMuted());
  EXPECT_EQ(settings().getInt(game::setting::musicOff), 0);
}

TEST_F(SettingsPageTest, AFarmThatNeverTouchedTheSwitchesPlaysBoth) {
  backend().setMuted(true, true);
  restartGame();
  EXPECT_FALSE(backend().soundsMuted());
  EXPECT_FALSE(backend().musicMuted());
  game::FarmScene& f = farm();
  openSettings(f);
  EXPECT_EQ(control(f, "soundEffectsRow/soundEffectsSwitch/state").getComponent<engine::Text>()->text(), "켜짐");
  EXPECT_EQ(control(f, "musicRow/musicSwitch/state").getComponent<engine::Text>()->text(), "켜짐");
}

TEST_F(SettingsPageTest, SaveNowWritesTheFarmThroughTheSavePassAndSaysSo) {
  game::FarmScene& f = farm();
  openSettings(f);
  // A wallet changed since the last save: only a save pass puts it in the file.
  game::money* coins = game::walletOf(f.duckUIobj).coins;
  ASSERT_NE(coins, nullptr);
  coins->moneynum = 4242;
  f.saveKeeper->utcNow = [] { return momentOf("2031-02-03T04:05:06Z"); };

  tapWidget(control(f, "saveRow/saveNow"));
  EXPECT_EQ(control(f, "saveStatus").getComponent<engine::Text>()->text(), game::settingstext::kSaved);
  const auto wallet = store().readJsonText(game::savefile::duckUIdata);
  ASSERT_TRUE(wallet.has_value());
  EXPECT_THAT(*wallet, ::testing::HasSubstr("\"money\":4242"));
  const auto moment = store().readJsonText(game::savefile::J_savetime);
  ASSERT_TRUE(moment.has_value());
  EXPECT_EQ(*moment, R"({"J_savetime":"2031-02-03T04:05:06Z"})");

  // Opening the page again starts without the old answer.
  tapWidget(control(f, "settingsClose"));
  advance(0.2f);
  openSettings(f);
  EXPECT_EQ(control(f, "saveStatus").getComponent<engine::Text>()->text(), "");
}

TEST_F(SettingsPageTest, SaveNowThatCannotWriteSaysItFailed) {
  game::FarmScene& f = farm();
  openSettings(f);
  // The data folder turned into a file: nothing can be written under it any more.
  std::filesystem::remove_all(dataPath());
  { std::ofstream(dataPath()) << "not a folder"; }
  tapWidget(control(f, "saveRow/saveNow"));
  EXPECT_EQ(control(f, "saveStatus").getComponent<engine::Text>()->text(), game::settingstext::kSaveFailed);
  EXPECT_TRUE(f.saveKeeper->lastSaveFailed());
  std::filesystem::remove(dataPath());
  std::filesystem::create_directories(dataPath());
}

TEST_F(SettingsPageTest, SaveNowWhileTheBoxPageIsOpenSaysItCouldNotSave) {
  game::FarmScene& f = farm();
  openSettings(f);
  ASSERT_TRUE(std::filesystem::remove(dataPath() + "/duckUIdata.json"));
  f.state->boxOn = true;
  tapWidget(control(f, "saveRow/saveNow"));
  EXPECT_EQ(control(f, "saveStatus").getComponent<engine::Text>()->text(), game::settingstext::kSaveSkipped);
  EXPECT_FALSE(fileExists("/duckUIdata.json")) << "nothing was written";
}

}  // namespace
}  // namespace startuptest

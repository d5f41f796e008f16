// A player's first launches, played through the scenes as registered: title screen, the
// tutorial (left by its skip control), a new farm with its greeting, then a later launch
// straight to the saved farm.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "save/cycle/first_start.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "scenes/farm_scene/farm_scene_holder.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class FirstLaunch : public StartupFixture {
 protected:
  // Goes through the registered scenes and not a page built by hand. The ASSERTs leave only this
  // helper, so after a failure in here the calling test still runs on.
  void pressStart() {
    game().scenes().loadScene(std::string(game::scenename::loading));
    ASSERT_TRUE(runUntilScene(game::scenename::loading, 2));
    // The start button appears after one second, so a tap any earlier would find it inactive.
    advance(1.1f);
    engine::GameObject* start = game().activeScene()->find("Canvas/startButton");
    ASSERT_NE(start, nullptr);
    tapWidget(*start);
  }
  // Searches the scene that is active at the moment of the call. A pointer from before a scene
  // change must not be kept, so look the object up again after each change.
  engine::GameObject* find(const char* path) { return game().activeScene()->find(path); }
  game::FarmScene& activeFarm() { return game::farmSceneOf(*game().activeScene()); }
};

// The name of the music alone would be the same after a restart. The number of starts, still 1 in
// the farm, shows that it played through two scene changes.
TEST_F(FirstLaunch, TheMusicStartedOnTheTitleScreenPlaysOnIntoTheFarmWithoutARestart) {
  pressStart();
  EXPECT_EQ(backend().musicPlaying(), "music_farm");
  ASSERT_TRUE(runUntilScene(game::scenename::tutorial));
  tapWidget(*find("SkipCanvas/skipButton"));
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  EXPECT_EQ(backend().musicPlaying(), "music_farm");
  EXPECT_EQ(backend().musicStarts(), 1);
}

TEST_F(FirstLaunch, TitleTutorialFarmQuitThenTheNextLaunchGoesStraightToTheFarm) {
  pressStart();
  ASSERT_TRUE(runUntilScene(game::scenename::tutorial));
  // A first launch has no such key. Pressing start stores 1, which stays until the greeting is
  // confirmed.
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), 1);

  engine::GameObject* toFarm = find("SkipCanvas/skipButton");
  ASSERT_NE(toFarm, nullptr);
  settings().setInt(game::setting::firstStart, 1);  // as if an older farm had been saved
  tapWidget(*toFarm);
  // Checked right after the tap, while the tutorial is still active. Once the farm has started,
  // the value is 1 again.
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 0) << "the tutorial asks for a new farm";
  engine::GameObject* mask = find("BlackMaskCanvas/blackMaskHolder/blackMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->activeSelf());
  advance(0.5f);
  EXPECT_EQ(activeSceneName(), game::scenename::tutorial) << "the farm loads after 0.6 s";
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();

  game::FarmScene& farm = activeFarm();
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1) << "a new farm was started";
  EXPECT_EQ(farm.state->medalcount, 2);
  // Covers the half second of the opening mask and the pop of the guide, so its confirm button can
  // be tapped.
  advance(0.8f);
  ASSERT_TRUE(farm.firstStart->firstGuide->activeSelf());
  tapWidget(*farm.firstStart->firstGuide->findChild("panel/confirm"));
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), 2);

  game().quit();
  EXPECT_TRUE(fileExists(game::savefile::J_savetime.name));

  restartGame();
  pressStart();
  // With "isTutorial" at 2 the start button leads straight to the farm, which has to be reached
  // within 120 frames.
  EXPECT_TRUE(runUntilScene(game::scenename::farm, 120));
  // "dataOn" is logged when the key was already stored, and the second line is its value.
  EXPECT_TRUE(logged("dataOn"));
  EXPECT_TRUE(logged("2"));
  frame();
  game::FarmScene& restored = activeFarm();
  // `loadtime` keeps the minimum value until a load pass sets it, so a farm started as new would
  // fail here.
  EXPECT_NE(restored.saveKeeper->loadtime, game::SaveTime::minimum()) << "the load pass ran";
  EXPECT_GE(restored.saveKeeper->Totalsecond, 0);
  advance(1.0f);
  EXPECT_FALSE(restored.firstStart->firstGuide->activeSelf()) << "no greeting the second time";
}

// Quitting saves the farm, but "isTutorial" is still 1 because confirm was never tapped. The next
// start therefore plays the tutorial, while the farm it leads to must be the saved one.
TEST_F(FirstLaunch, LeavingBeforeTheGreetingIsConfirmedPlaysTheTutorialAgainAndKeepsTheFarm) {
  pressStart();
  ASSERT_TRUE(runUntilScene(game::scenename::tutorial));
  tapWidget(*find("SkipCanvas/skipButton"));
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  // The player earns something before leaving, so only a restore can bring it back.
  game::money& coins = *activeFarm().duckUIobj->child(3)->getComponent<game::money>();
  coins.moneynum = 4321;
  game().quit();  // before the first guide page was confirmed

  restartGame();
  pressStart();
  EXPECT_TRUE(runUntilScene(game::scenename::tutorial, 120));
  EXPECT_TRUE(logged("dataOn"));
  EXPECT_TRUE(logged("1"));
  tapWidget(*find("SkipCanvas/skipButton"));
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  // Fetched again from the active farm, since `coins` belonged to the run before the restart.
  EXPECT_EQ(activeFarm().duckUIobj->child(3)->getComponent<game::money>()->moneynum, 4321)
      << "the replayed tutorial leads back to the saved farm, not to a new one";
  advance(0.8f);
  EXPECT_TRUE(activeFarm().firstStart->firstGuide->activeSelf()) << "the greeting comes again";
}

}  // namespace
}  // namespace startuptest

// How the tutorial ends and what it leaves behind: its last page and its skip control ask for a
// new farm only while no farm is saved, and nothing of the tutorial itself is ever saved.
#include <gtest/gtest.h>

#include <string>

#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_holder.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

// The tests play the tutorial scene to an ending or quit it partway, then judge the outcome by the
// stored settings, the save files and the farm scene that loads next. Settings are read straight
// after the ending because a farm that starts new turns firstStart from 0 back to 1. This coin
// count marks the saved farm, so it has to differ from the starting money in the shared content.
constexpr std::int32_t kEarned = 4321;

class TutorialEnd : public TutorialFixture {
 protected:
  game::money& coinsOf(game::FarmScene& farm) { return *farm.duckUIobj->child(3)->getComponent<game::money>(); }
  game::FarmScene& activeFarm() { return game::farmSceneOf(*game().activeScene()); }

  // A farm played once and left: its coins earned, its files written at the quit.
  void leaveASavedFarm() {
    game().scenes().loadScene(std::string(game::scenename::farm));
    ASSERT_TRUE(runUntilScene(game::scenename::farm));
    frame();
    // Set on the live component before the quit, so the amount reaches the later farm only through
    // the save files.
    coinsOf(activeFarm()).moneynum = kEarned;
    game().quit();
    ASSERT_TRUE(fileExists(game::savefile::J_savetime.name));
    restartGame();
    // Puts the saved-farm case in the same pending state as the case without a farm, leaving the
    // save as the difference between them.
    settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  }

  // Returns without waiting for the farm scene, so callers can check the settings first and then
  // run on. Without the skip, each sequence's pages must be closed before the next sequence can be
  // played.
  void endBy(bool skip) {
    if (skip) {
      tapWidget(tutorial().skip->gameObject());
      return;
    }
    for (int n = 0; n < 4; ++n) {
      playSequence();
      pageThrough(n);
    }
  }
};

struct Ending {
  const char* what;
  bool skip;
};

class EndsTheTutorial : public TutorialEnd, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndsTheTutorial, WithNoFarmSavedTheFarmThatFollowsIsNew) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);  // as the title screen leaves it
  openTutorial();
  endBy(GetParam().skip);
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 0) << "a new farm is asked for";
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), game::setting::kTutorialPending);
  // Checked before the farm scene is run to, so a save file found here could not be the new
  // farm's.
  EXPECT_FALSE(fileExists(game::savefile::J_savetime.name)) << "the tutorial saved nothing";
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  game::FarmScene& farm = activeFarm();
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1) << "the farm started new";
  EXPECT_EQ(farm.state->medalcount, game::FarmState::kNewFarmMedalCount);
  EXPECT_EQ(coinsOf(farm).moneynum, startuptest::sharedContent()->farm.money)
      << "the starting wallet, untouched by the tutorial's harvest and coin house";
}

TEST_P(EndsTheTutorial, WithAFarmSavedTheFarmIsKept) {
  leaveASavedFarm();
  openTutorial();
  endBy(GetParam().skip);
  // The 1 comes from the farm played earlier; a 0 here would make the next farm start new and lose
  // the 4321 coins.
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1) << "no new farm over a saved one";
  EXPECT_TRUE(logged("tutorial ended with a saved farm present: the farm is kept"));
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  EXPECT_EQ(coinsOf(activeFarm()).moneynum, kEarned);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndsTheTutorial,
                         ::testing::Values(Ending{"by its last page", false}, Ending{"by its skip control", true}),
                         startuptest::ByWhat{});

TEST_F(TutorialEnd, LeavingMidwaySavesNothingAndTheNextLaunchPlaysItAgain) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  openTutorial();
  // One sequence of the four, so the quit comes after real changes to the field but before any
  // ending.
  playSequence();  // tilled, planted, harvested, fed the windmill
  game().quit();
  EXPECT_FALSE(fileExists(game::savefile::J_savetime.name));
  EXPECT_FALSE(fileExists(game::savefile::invendata.name));
  // Still pending, which is why the start button below leads to the tutorial again.
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), game::setting::kTutorialPending);
  restartGame();
  game().scenes().loadScene(std::string(game::scenename::loading));
  ASSERT_TRUE(runUntilScene(game::scenename::loading, 2));
  advance(1.1f);
  tapWidget(*game().activeScene()->find("Canvas/startButton"));
  EXPECT_TRUE(runUntilScene(game::scenename::tutorial, 120));
  frame();
  EXPECT_TRUE(untilWaiting());
  EXPECT_EQ(guide().runningSequence(), 0);
  EXPECT_EQ(guide().runningStep(), 0) << "from the beginning";
}

TEST_F(TutorialEnd, ThePagesTurnAndTheLastOneHandsBackToTheTouchTarget) {
  openTutorial();
  playSequence();
  engine::GameObject& group = *tutorial().groups[0];
  ASSERT_TRUE(group.activeSelf());
  EXPECT_FALSE(tutorial().uiLock->activeSelf()) << "the pages can be pressed";
  advance(0.3f);
  ASSERT_TRUE(group.child(0)->activeSelf());
  pressPageButton(0);
  EXPECT_FALSE(group.child(0)->activeSelf());
  EXPECT_TRUE(group.child(1)->activeSelf());
  // Three presses in all: the first swaps page 0 for page 1, and after the third the whole group
  // is closed.
  pressPageButton(0);
  pressPageButton(0);
  EXPECT_FALSE(group.activeSelf());
  EXPECT_TRUE(tutorial().uiLock->activeSelf()) << "locked again for the next sequence";
  EXPECT_TRUE(untilWaiting());
  EXPECT_EQ(guide().runningSequence(), 1);
}

}  // namespace
}  // namespace tutorialtest

// The farm's greeting after the tutorial, and the back key's quit question.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "save/cycle/first_start.hpp"
#include "save/cycle/game_quit.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class FirstGuide : public StartupFixture {};

TEST_F(FirstGuide, AfterTheTutorialTheScreenOpensAndTheGuidePopsUp) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  game::FarmScene& farm = buildFarm();
  game::FirstStart& guide = *farm.firstStart;
  EXPECT_EQ(farm.state->medalcount, 2) << "set when the guide is created";
  frame();

  ASSERT_TRUE(guide.blackMask->activeSelf());
  EXPECT_FALSE(guide.firstGuide->activeSelf());
  advance(0.25f);
  const float halfway = guide.blackMask->rect().sizeDelta.x;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, game::FirstStart::kMaskOpenSize);
  EXPECT_FALSE(guide.firstGuide->activeSelf()) << "not before half a second";

  advance(0.3f);
  EXPECT_FALSE(guide.blackMask->activeSelf());
  ASSERT_TRUE(guide.firstGuide->activeSelf());
  advance(0.3f);
  // Compared exactly, so the pop has to end on a scale of 1 and not merely close to it.
  EXPECT_EQ(guide.firstGuide->child(0)->localScale().x, 1.0f) << "popped in";
}

// The setting stays pending while the guide is only shown. The tap on confirm is what writes the
// done value.
TEST_F(FirstGuide, ConfirmingMarksTheTutorialDoneForGood) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  game::FarmScene& farm = buildFarm();
  frame();
  // Long enough for the half second of the mask and the pop of the guide, so the button is up
  // before it is tapped.
  advance(0.8f);
  engine::GameObject* confirm = farm.firstStart->firstGuide->findChild("panel/confirm");
  ASSERT_NE(confirm, nullptr);
  // Earlier sounds are dropped, so the click found below comes from this tap.
  backend().clearSounds();
  tapWidget(*confirm);

  EXPECT_EQ(settings().getInt(game::setting::isTutorial), game::setting::kTutorialDone);
  EXPECT_FALSE(farm.firstStart->firstGuide->activeSelf());
  EXPECT_THAT(soundsPlayed(), ::testing::Contains("click"));
}

// The guide depends on the pending value alone: done, unset and unknown values behave alike. A
// mask size of 0 after a full second shows that the opening never began.
TEST_F(FirstGuide, OtherStartsShowNoGuideAndLeaveTheMaskAlone) {
  for (int value : {game::setting::kTutorialDone, 0, 5}) {
    settings().setInt(game::setting::isTutorial, value);
    game::FarmScene& farm = buildFarm();
    frame();
    advance(1.0f);
    EXPECT_FALSE(farm.firstStart->firstGuide->activeSelf()) << value;
    EXPECT_FALSE(farm.firstStart->blackMask->activeSelf()) << value;
    EXPECT_EQ(farm.firstStart->blackMask->rect().sizeDelta.x, 0.0f) << value;
  }
}

engine::GameObject& quitPage(game::FarmScene& farm) { return *farm.gameQuit->gameObject().child(0); }

// One event stands for the key being down during the next frame. A test that holds the key has to
// inject it again before each frame, and a frame without it means the key was let go.
void holdBackKey(engine::HeadlessBackend& backend) {
  engine::InputEvent event;
  event.kind = engine::InputEvent::Kind::BackKey;
  backend.inject(event);
}

struct PlatformCase {
  const char* what;  // the platform's name
  bool opens;
};

class BackKey : public StartupFixture, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(BackKey, OpensTheQuitQuestionOnlyOnAndroid) {
  // Named before the farm is built, so the whole scene runs under this platform.
  backend().setPlatformName(GetParam().what);
  game::FarmScene& farm = buildFarm();
  frame();
  ASSERT_FALSE(quitPage(farm).activeSelf());
  holdBackKey(backend());
  frame();
  EXPECT_EQ(quitPage(farm).activeSelf(), GetParam().opens) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Platforms, BackKey,
                         ::testing::Values(PlatformCase{"Android", true}, PlatformCase{"iOS", false},
                                           PlatformCase{"Linux", false},
                                           PlatformCase{"Windows", false},
                                           PlatformCase{"Headless", false}),
                         ByWhat());

class QuitQuestion : public StartupFixture {
 protected:
  // The back key opens the page on Android only, so the tests of this class could not reach it
  // under another name.
  void SetUp() override { backend().setPlatformName("Android"); }
};

// Closing the page does not use up the key: while it is held, the next frame opens the page again.
// Once a frame has passed without the key, closing it lasts.
TEST_F(QuitQuestion, CancellingWhileTheKeyIsHeldBringsItBackNextFrame) {
  game::FarmScene& farm = buildFarm();
  frame();
  holdBackKey(backend());
  frame();
  ASSERT_TRUE(quitPage(farm).activeSelf());
  farm.gameQuit->quitBack();
  EXPECT_FALSE(quitPage(farm).activeSelf());
  holdBackKey(backend());
  frame();
  EXPECT_TRUE(quitPage(farm).activeSelf());
  frame();  // the key was let go
  farm.gameQuit->quitBack();
  frame();
  EXPECT_FALSE(quitPage(farm).activeSelf());
}

TEST_F(QuitQuestion, QuittingSavesTheFarm) {
  game::FarmScene& farm = buildFarm();
  frame();
  holdBackKey(backend());
  frame();
  engine::GameObject* quit = quitPage(farm).findChild("panel/quit");
  ASSERT_NE(quit, nullptr);
  tapWidget(*quit);
  // Quitting is only requested here, so the test can go on and look at the flag and the file.
  EXPECT_TRUE(game().quitRequested());
  EXPECT_TRUE(fileExists(game::savefile::J_savetime.name));
}

// The page's own button must close it without leaving a quit request behind.
TEST_F(QuitQuestion, TheCancelButtonClosesThePage) {
  game::FarmScene& farm = buildFarm();
  frame();
  holdBackKey(backend());
  frame();
  engine::GameObject* back = quitPage(farm).findChild("panel/back");
  ASSERT_NE(back, nullptr);
  tapWidget(*back);
  EXPECT_FALSE(quitPage(farm).activeSelf());
  EXPECT_FALSE(game().quitRequested());
}

}  // namespace
}  // namespace startuptest

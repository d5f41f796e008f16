// The title screen: the start button after one second, the blinking start text, and the
// scene that pressing start loads, chosen by "isTutorial".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "save/cycle/loding.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"
#include "scenes/loading/loading_scene.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class LoadingScreen : public StartupFixture {
 protected:
  // Builds the page directly in a fresh scene, which gives the tests its parts as pointers. They
  // are of use only while this scene is active.
  game::LoadingPage openLoadingScreen() {
    engine::Scene& scene = game().makeActiveScene(std::string(game::scenename::loading));
    return game::buildLoadingScene(scene, *sharedContent());
  }
  // Runs frames of `dt` until the start button shows; returns the game time that had passed.
  double untilStartButton(const game::LoadingPage& page, float dt) {
    double elapsed = 0;
    // The limit of five seconds ends the loop when the button never shows. The result includes the
    // frame that showed it.
    while (!page.startButton->activeSelf() && elapsed < 5) {
      frame(dt);
      elapsed += dt;
    }
    return elapsed;
  }
};

class StartButtonTiming : public LoadingScreen, public ::testing::WithParamInterface<float> {};

// The button shows on the frame after the counted time reaches one second. With frames of 0.07 s
// the count is 1.05 after 15 frames, the button shows on the 16th, and `elapsed - dt` is 1.05,
// which lies between 1 and 1.07.
TEST_P(StartButtonTiming, NeverShowsBeforeOneSecond) {
  const float dt = GetParam();
  game::LoadingPage page = openLoadingScreen();
  double elapsed = 0;
  while (elapsed < 3) {
    frame(dt);
    elapsed += dt;
    // The frame that shows it has counted at least one second before it.
    if (page.startButton->activeSelf()) break;
  }
  ASSERT_TRUE(page.startButton->activeSelf());
  // The small margin absorbs the rounding of many added frame times, for example ten frames of 0.1
  // s that do not sum to exactly 1.
  EXPECT_GE(elapsed - dt, 1.0 - 1e-6) << "shown at " << elapsed << " s";
  EXPECT_LT(elapsed - dt, 1.0 + dt + 1e-6) << "shown late, at " << elapsed << " s";
  EXPECT_TRUE(page.controller->isTime3);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, StartButtonTiming,
                         ::testing::Values(1.0f / 60, 1.0f / 30, 0.07f, 0.1f));

// The text waits for the frame after the button because its blinking starts only once the button
// is up. From then on it is either fully opaque or fully clear.
TEST_F(LoadingScreen, TheStartTextTurnsOpaqueTheFrameAfterTheButtonThenBlinksEvery09Seconds) {
  game::LoadingPage page = openLoadingScreen();
  constexpr float dt = 1.0f / 60;
  EXPECT_EQ(page.starttext->color.a, 0.0f);
  untilStartButton(page, dt);
  EXPECT_EQ(page.starttext->color.a, 0.0f) << "not on the frame the button shows";
  frame(dt);
  EXPECT_EQ(page.starttext->color.a, 1.0f);

  // Record the game time of every switch over the next few seconds.
  std::vector<std::pair<double, float>> switches;
  double elapsed = 0;
  float last = page.starttext->color.a;
  while (elapsed < 4.0) {
    frame(dt);
    elapsed += dt;
    // An exact comparison is enough, because the alpha jumps between two values and does not fade.
    if (page.starttext->color.a != last) {
      last = page.starttext->color.a;
      switches.emplace_back(elapsed, last);
    }
  }
  // Four switches fit even at the slowest rate allowed below: 4 times 0.933 s is about 3.73 s,
  // within the 4 s that were recorded.
  ASSERT_GE(switches.size(), 4u);
  // Time zero is the frame on which the text turned opaque, so the first gap is measured like the
  // others and the first switch goes to clear.
  double previous = 0;
  for (std::size_t i = 0; i < switches.size(); ++i) {
    EXPECT_EQ(switches[i].second, i % 2 == 0 ? 0.0f : 1.0f) << "switch " << i;
    const double gap = switches[i].first - previous;
    EXPECT_GE(gap, 0.9 - 1e-6) << "switch " << i;
    // A switch can only happen on a frame, so it may come slightly late. At 60 frames a second the
    // limit is about 0.933 s.
    EXPECT_LT(gap, 0.9 + 2 * dt) << "switch " << i;
    previous = switches[i].first;
  }
}

TEST_F(LoadingScreen, PressingStartSwapsThePromptForTheLoadingText) {
  game::LoadingPage page = openLoadingScreen();
  EXPECT_FALSE(page.Loading->gameObject().activeSelf());
  untilStartButton(page, 1.0f / 60);
  settings().setInt(game::setting::isTutorial, 7);  // nothing to load: the screen stays
  tapWidget(*page.startButton);
  EXPECT_FALSE(page.startButton->activeSelf());
  EXPECT_FALSE(page.starttext->gameObject().activeSelf());
  EXPECT_TRUE(page.Loading->gameObject().activeSelf());
}

// One start of the app: the stored value, what pressing start does with it, and what is stored
// afterwards.
struct SceneChoice {
  const char* what;
  std::optional<int> isTutorial;  // nothing: the key is absent
  const char* loads;              // null: nothing is loaded
  bool dataOn;
  int logged;
  int storedAfter;
};

class LoadingChoice : public LoadingScreen, public ::testing::WithParamInterface<SceneChoice> {};

TEST_P(LoadingChoice, PicksTheNextSceneFromIsTutorial) {
  const SceneChoice& c = GetParam();
  // With no value nothing is written, so the key is really absent and not zero. The two behave
  // differently.
  if (c.isTutorial) settings().setInt(game::setting::isTutorial, *c.isTutorial);
  game().scenes().loadScene(std::string(game::scenename::loading));
  frame();
  ASSERT_EQ(activeSceneName(), game::scenename::loading);
  // Cleared before start is pressed, so the lines checked below come from this start.
  engine::clearLog();
  advance(1.1f);
  auto* start = game().activeScene()->find("Canvas/startButton");
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->activeSelf());
  tapWidget(*start);

  if (c.loads != nullptr) {
    EXPECT_TRUE(runUntilScene(c.loads, 120)) << c.what << ": still on " << activeSceneName();
  } else {
    // As many frames as a successful load is given, so a load that was merely slow would be
    // noticed.
    frames(120);
    EXPECT_EQ(activeSceneName(), game::scenename::loading) << c.what;
    auto* loadingText = game().activeScene()->find("Canvas/Loading");
    ASSERT_NE(loadingText, nullptr);
    EXPECT_TRUE(loadingText->activeSelf()) << "the loading text stays up";
  }
  // "dataOn" tells a stored key from an absent one. A fresh install and a pending tutorial both
  // load the tutorial and log 1, and differ in this line alone.
  EXPECT_EQ(logged("dataOn"), c.dataOn) << c.what;
  EXPECT_TRUE(logged(std::to_string(c.logged))) << c.what;
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), c.storedAfter) << c.what;
  EXPECT_TRUE(settings().hasKey(game::setting::isTutorial));
}

// Only 1 and 2 load a scene. An absent key is stored as 1 and treated so, while 0, 3 and -1 are
// left as they are and the screen stays.
INSTANTIATE_TEST_SUITE_P(
    Settings, LoadingChoice,
    ::testing::Values(
        SceneChoice{"fresh install", std::nullopt, "tutorial", false, 1, 1},
        SceneChoice{"tutorial pending", 1, "tutorial", true, 1, 1},
        SceneChoice{"tutorial done", 2, "SampleScene", true, 2, 2},
        SceneChoice{"zero", 0, nullptr, true, 0, 0},
        SceneChoice{"unknown value", 3, nullptr, true, 3, 3},
        SceneChoice{"negative", -1, nullptr, true, -1, -1}),
    ByWhat());

// The switch to the farm is allowed only once loading has reached kActivationProgress. The bar is
// read before each frame and may stand still but must not go back.
TEST_F(LoadingScreen, TheBarFillsWhileTheFarmBuildsAndTheSwitchWaitsForIt) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialDone);
  game::LoadingPage page = openLoadingScreen();
  untilStartButton(page, 1.0f / 60);
  page.startButtonAction->click();
  EXPECT_TRUE(page.progressBar->gameObject().activeInHierarchy());

  std::vector<float> shown;
  // The scene name is checked before the page is touched, because the page's objects belong to the
  // loading scene and must not be read after the switch.
  for (int i = 0; i < 120 && activeSceneName() == game::scenename::loading; ++i) {
    ASSERT_TRUE(page.controller->async != nullptr);
    const engine::SceneLoad& load = *page.controller->async;
    if (load.allowSceneActivation) {
      EXPECT_GE(load.progress(), game::loding::kActivationProgress) << "frame " << i;
    }
    shown.push_back(page.progressBar->value());
    frame();
  }
  EXPECT_EQ(activeSceneName(), game::scenename::farm);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // A bar that never moved would also count as sorted, so the ends are compared as well.
  EXPECT_LT(shown.front(), shown.back()) << "the bar moved";
  EXPECT_GT(shown.back(), 0.5f);
}

// The reset removes the key instead of storing a value. The next start then finds it absent, as on
// a fresh install, and writes 1.
TEST_F(LoadingScreen, ResettingTheTutorialMakesTheNextStartPlayItAgain) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialDone);
  game::LoadingPage page = openLoadingScreen();
  page.controller->initTutorialCheck();
  EXPECT_FALSE(settings().hasKey(game::setting::isTutorial));
  untilStartButton(page, 1.0f / 60);
  page.startButtonAction->click();
  EXPECT_TRUE(runUntilScene(game::scenename::tutorial, 120));
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), 1);
}

}  // namespace
}  // namespace startuptest

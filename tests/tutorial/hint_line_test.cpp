// The line that says in words what the spotlight asks for: one per step of every sequence in the
// shipped content, shown with its own step, out of the spot's way, gone while pages are read,
// and never in the way of a finger.
#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/view/camera.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "tutorial/guide_steps.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

class HintLine : public TutorialFixture {
 protected:
  const std::vector<std::string>& lines(int sequence) {
    return startuptest::sharedContent()->tutorial.stepHints[static_cast<std::size_t>(sequence)];
  }
  engine::GameObject& banner() { return *tutorial().hintBanner; }
  std::string shown() { return tutorial().hintLine->text(); }
};

TEST_F(HintLine, EveryStepOfEverySequenceHasItsOwnLine) {
  for (int n = 0; n < game::tutorial::kSequenceCount; ++n) {
    EXPECT_EQ(lines(n).size(), game::tutorial::sequenceSteps(n).size()) << "sequence " << n + 1;
  }
}

TEST_F(HintLine, EachStepShowsItsLineAwayFromTheSpotAndThePagesShowNone) {
  openTutorial();
  for (int n = 0; n < game::tutorial::kSequenceCount; ++n) {
    SCOPED_TRACE(n);
    int taps = 0;
    while (guide().runningSequence() == n && taps++ < 100) {
      if (!untilWaiting(2)) continue;  // the last step's pause, then the pages
      const std::size_t i = static_cast<std::size_t>(guide().runningStep());
      SCOPED_TRACE(i);
      ASSERT_TRUE(banner().activeSelf());
      ASSERT_LT(i, lines(n).size());
      EXPECT_EQ(shown(), lines(n)[i]);
      // A spot in the upper half of the view has the line at the bottom, and the other way round.
      const float cameraY = tutorial().farm->camera->gameObject().position().y;
      const bool spotHigh = guide().gameObject().position().y > cameraY;
      EXPECT_EQ(banner().localPosition().y < 0, spotHigh);
      playStep();
      frames(7);  // past the next look at the flag, so each tap counts once
    }
    ASSERT_NE(guide().runningSequence(), n) << "the sequence did not end";
    EXPECT_FALSE(banner().activeSelf()) << "the line stays over the pages";
    pageThrough(n);
  }
}

TEST_F(HintLine, ATapOnTheLineItselfReachesNothingAndTheStepWaitsOn) {
  openTutorial();
  ASSERT_TRUE(banner().activeSelf());
  const int step = guide().runningStep();
  tapWidget(banner());
  frames(30);
  EXPECT_EQ(guide().runningStep(), step);
  EXPECT_TRUE(guide().waitingForTap());
  // The step's own spot still answers: the line was in nobody's way.
  tapSpot();
  frames(5);
  EXPECT_FALSE(guide().waitingForTap() && guide().runningStep() == step);
}

}  // namespace
}  // namespace tutorialtest

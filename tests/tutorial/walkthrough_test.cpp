// The whole tutorial played as a player does: each spotlighted spot tapped once, each page group
// paged through, down to the farm it leads to.
#include <gtest/gtest.h>

#include "engine/scene/scene.hpp"
#include "save/cycle/scene_names.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

class Walkthrough : public TutorialFixture {};

TEST_F(Walkthrough, EverySequenceAndPageGroupLeadsToTheFarm) {
  openTutorial();
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(guide().runningSequence(), n);
    playSequence();
    ASSERT_TRUE(tutorial().groups[static_cast<std::size_t>(n)]->activeSelf());
    pageThrough(n);
    if (n < 3) {
      ASSERT_TRUE(untilWaiting());
    }
  }
  EXPECT_TRUE(runUntilScene(game::scenename::farm));
}

}  // namespace
}  // namespace tutorialtest

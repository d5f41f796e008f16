// The whole tutorial played as a player does: each spotlighted spot tapped once, each page group
// paged through, down to the farm it leads to. Each step's tap must land on the object the step
// is about, in the order the tutorial teaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "save/cycle/scene_names.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

class Walkthrough : public TutorialFixture {
 protected:
  // The objects the tutorial's taps hit so far: the line after each "True" in the log.
  static std::vector<std::string> hits() {
    std::vector<std::string> names;
    const auto& lines = engine::logLines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].text == "True") names.push_back(lines[i + 1].text);
    return names;
  }
};

TEST_F(Walkthrough, EveryStepHitsItsObjectAndTheLastPageLeadsToTheFarm) {
  const std::vector<std::vector<std::string>> expected{
      // the tool, tilling, the seed, planting, the ripe crop, the apple tree, the windmill, its
      // feed button and its close control
      {"axeButton", "bottom", "slot1_6_0", "wetbottom", "crop11", "tree59", "windmill", "make", "close"},
      // the duck, its feed button and five more feeds, the coin house and its collect button
      {"duck01", "feedButton", "feedButton", "feedButton", "feedButton", "feedButton", "feedButton",
       "house", "collect"},
      // the egg, laying it, hatching it, the new kind's page on to the book, closing the book
      {"slot1_6_5", "bottom", "egg3", "collectiongo", "collectionX"},
      // edit mode, the bench, two benches set down, edit mode's end
      {"editButton", "slot1_6_4", "bottom", "bottom", "endbutton"},
  };
  openTutorial();
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(guide().runningSequence(), n);
    const std::size_t before = hits().size();
    playSequence();
    const std::vector<std::string> all = hits();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              expected[static_cast<std::size_t>(n)]);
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

// The windmill's feed page on the real farm: both conversions with exact counts, too little
// produce, produce spread over several slots, and what the page says while it cannot convert.
#include <gtest/gtest.h>

#include "ducks/feeding.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/farm_rig.hpp"
#include "farming/feed1.hpp"
#include "farming/feed2.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"

namespace farmingtest {
namespace {

// One pile the test wants in the inventory: `count` units of `code` in exactly this slot.
struct Stack {
  int slot;
  int code;
  int count;
};

class FeedPage : public FarmRig {
 protected:
  // lay() counts from slot 0, so that slot has to be empty before a case starts.
  void SetUp() override {
    // The starting egg leaves slot 0; the stacks go exactly where each case puts them.
    slotAt(0).ItemManager();
    frame();
  }
  // Stacks must be listed by rising slot, each with its own code, since a new kind is expected to
  // land in the next free slot. For {0, 11, 6} and {4, 13, 7}, slot 0 gets the six, codes 41 to 43
  // fill slots 1 to 3, and the seven land in slot 4.
  void lay(const std::vector<Stack>& stacks) {
    int next = 0;
    for (const Stack& s : stacks) {
      // Fill the gap before this stack with single decorations, then give the stack.
      while (next < s.slot) give(40 + next++, 1);
      give(s.code, s.count);
      ++next;
    }
  }
  void openMill() {
    tapWorld(windmill()->position() + engine::Vec3{0, 1.0f, 0});
    frames(15);
  }
  engine::Button& button(const char* card) {
    return *windmillPage().findChild(std::string("mill/") + card + "/make")->getComponent<engine::Button>();
  }
  std::string status(const char* card) {
    return windmillPage().findChild(std::string("mill/") + card + "/status")->getComponent<engine::Text>()->text();
  }
  // Goes through a real tap, so a greyed-out button is tried the way a player would; the extra
  // frame lets the page catch up.
  void press(const char* card) {
    tapWidget(*windmillPage().findChild(std::string("mill/") + card + "/make"));
    frame();
  }
  game::feed1& conversion() { return *windmillPage().findChild("mill")->getComponent<game::feed1>(); }
};

struct ConversionCase {
  const char* what;
  // Units of produce one conversion uses up.
  int maxnum;
  std::vector<Stack> stacks;
  bool converts;
  std::vector<std::pair<int, int>> left;  // slot, units left (0 = freed)
};

class GeneralConversion : public FeedPage, public ::testing::WithParamInterface<ConversionCase> {};

// Calls Click_feed1 directly even where the button is greyed out, so the refusal is checked in the
// conversion itself and not just in the button.
TEST_P(GeneralConversion, TakesFromTheLowestSlotsFirst) {
  const ConversionCase& c = GetParam();
  lay(c.stacks);
  openMill();
  ASSERT_TRUE(windmillPage().activeSelf());
  // Set before the frame, because the button's state is worked out from it there.
  conversion().maxnum = c.maxnum;
  frame();
  const int feedBefore = feed().feednum;
  const int feedSounds = soundCount("feed");
  EXPECT_EQ(button("conversion").interactable, c.converts);
  conversion().Click_feed1();
  frame();
  EXPECT_EQ(feed().feednum, feedBefore + (c.converts ? conversion().plusnum : 0));
  EXPECT_EQ(soundCount("feed"), feedSounds + (c.converts ? 1 : 0));
  for (const auto& [slot, units] : c.left) {
    EXPECT_EQ(slotAt(slot).itemNum, units) << "slot " << slot;
    EXPECT_EQ(slotAt(slot).itemOX, units > 0 ? 1 : 0) << "slot " << slot;
    // Slots 0 to 5 also appear in the quick bar, and that copy must show the same count.
    if (slot < 6) {
      EXPECT_EQ(slotAt(slot).mirror()->itemNum, units) << "quick slot " << slot;
    }
  }
}

// With 6 and 7 units and 10 wanted, slot 0 gives all 6 and slot 4 gives 4, leaving 3.
// SpreadOverSlots takes 2, 1 and then 2 of the last 4. In OnlyProduceCounts the nine units of code
// 33 do not count, so 3 is short of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralConversion,
    ::testing::Values(
        ConversionCase{"SixAndSevenOfTen", 10, {{0, 11, 6}, {4, 13, 7}}, true, {{0, 0}, {4, 3}}},
        ConversionCase{"ExactlyOneStack", 5, {{0, 12, 5}}, true, {{0, 0}}},
        ConversionCase{"TooLittle", 5, {{0, 12, 2}, {3, 16, 2}}, false, {{0, 2}, {3, 2}}},
        ConversionCase{"SpreadOverSlots", 5, {{0, 11, 2}, {2, 13, 1}, {7, 14, 4}}, true,
                       {{0, 0}, {2, 0}, {7, 2}}},
        ConversionCase{"OnlyProduceCounts", 5, {{0, 33, 9}, {1, 15, 3}}, false, {{0, 9}, {1, 3}}}),
    ByWhat());

struct RecipeCase {
  const char* what;
  std::vector<Stack> stacks;
  bool converts;
  std::vector<std::pair<int, int>> left;
  const char* status;
};

// Covers the second card, which needs two fixed ingredients, where the general conversion accepts
// mixed produce.
class Recipe : public FeedPage, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(Recipe, FourCarrotsAndFivePeachesMake350Feed) {
  const RecipeCase& c = GetParam();
  lay(c.stacks);
  openMill();
  const int feedBefore = feed().feednum;
  EXPECT_EQ(button("recipe").interactable, c.converts);
  EXPECT_EQ(status("recipe"), c.status);
  if (c.converts) {
    press("recipe");
  } else {
    // Greyed out: a press does nothing, and neither would the recipe itself.
    press("recipe");
    windmillPage().findChild("mill")->getComponent<game::feed2>()->Calick_feed1();
  }
  EXPECT_EQ(feed().feednum, feedBefore + (c.converts ? 350 : 0));
  for (const auto& [slot, units] : c.left) EXPECT_EQ(slotAt(slot).itemNum, units) << "slot " << slot;
}

// Exactly what the recipe needs is taken: 7 peaches less 5 leaves 2, and 9 carrots less 4 leaves
// 5. When one ingredient is short the status gives it as have/need, such as 3/4; when both are
// missing it names both without numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recipe,
    ::testing::Values(
        RecipeCase{"ThreeCarrotsTenPeaches", {{0, 12, 3}, {1, 15, 10}}, false, {{0, 3}, {1, 10}},
                   "당근이 부족해요 (3/4)"},
        RecipeCase{"FourAndFive", {{0, 12, 4}, {1, 15, 5}}, true, {{0, 0}, {1, 0}}, "재료가 모두 있어요"},
        RecipeCase{"MoreThanEnough", {{2, 15, 7}, {5, 12, 9}}, true, {{2, 2}, {5, 5}}, "재료가 모두 있어요"},
        RecipeCase{"NoPeaches", {{0, 12, 8}}, false, {{0, 8}}, "복숭아가 부족해요 (0/5)"},
        RecipeCase{"Nothing", {}, false, {}, "당근과 복숭아가 부족해요"}),
    ByWhat());

// Uses the page's own amounts: five units make 60 feed, so three leave two missing. The two that
// arrive are of another kind, which shows that kinds add up, and the page stays open to show that
// it refreshes by itself.
TEST_F(FeedPage, TheConversionButtonSaysWhatIsMissingAndWakesWhenProduceArrives) {
  give(11, 3);
  openMill();
  EXPECT_FALSE(button("conversion").interactable);
  EXPECT_EQ(status("conversion"), "농작물이 2개 더 필요해요");
  const int feedBefore = feed().feednum;
  press("conversion");
  EXPECT_EQ(feed().feednum, feedBefore);
  give(13, 2);
  frame();
  EXPECT_TRUE(button("conversion").interactable);
  EXPECT_EQ(status("conversion"), "농작물 5개 있어요");
  press("conversion");
  EXPECT_EQ(feed().feednum, feedBefore + 60);
  EXPECT_EQ(countOf(11) + countOf(13), 0);
}

// feed() sets the carrot flag while four are there, then one is taken away. No frame runs before
// Calick_feed1, so it must count the stacks again rather than rely on the flag; with 3 of 4
// carrots it must take nothing.
TEST_F(FeedPage, ARecipeStackThatShrankSinceTheLastPressNoLongerCounts) {
  give(12, 4);
  give(15, 5);
  openMill();
  auto& recipe = *windmillPage().findChild("mill")->getComponent<game::feed2>();
  recipe.feed();
  ASSERT_TRUE(recipe.carrot);
  slotAt(0).ItemManager();  // a carrot leaves the stack
  const int feedBefore = feed().feednum;
  recipe.Calick_feed1();
  EXPECT_EQ(feed().feednum, feedBefore);
  EXPECT_EQ(countOf(12), 3);
  EXPECT_EQ(countOf(15), 5);
}

TEST_F(FeedPage, TheCloseControlPutsThePageAway) {
  openMill();
  ASSERT_TRUE(windmillPage().activeSelf());
  tapWidget(*windmillPage().findChild("mill/close"));
  // The page is given 0.3 seconds to go away before it is checked.
  advance(0.3f);
  EXPECT_FALSE(windmillPage().activeSelf());
}

}  // namespace
}  // namespace farmingtest

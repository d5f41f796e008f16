// Every unit added counts towards the item medals of its code, and a medal is earned once.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "items/inventory_rig.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"

namespace testsupport {
namespace {

using Position = std::pair<int, int>;  // (list 1..3, child)

// One item code with the complete set of medals it counts towards. A medal not named here is
// expected to stay at 0.
struct CountCase {
  int code;
  // The list number starts at 1 and the child index at 0, so {2, 9} means medals.medals[1][9].
  std::vector<Position> counted;
};

class AchiveSetTest : public InventoryRig, public ::testing::WithParamInterface<CountCase> {
 protected:
  AchiveSetTest() {
    // Targets far away, so that no medal is earned on the way.
    for (auto& list : medals.medals)
      for (game::medal* m : list) m->maxnum = 1000;
  }
};

TEST_P(AchiveSetTest, AddingTwoUnitsCountsExactlyTheMedalsOfTheCode) {
  const CountCase c = GetParam();
  // Two units go in, not one, so counting once per call would show as 1 where 2 is wanted.
  add(c.code, 2);
  const std::set<Position> expected(c.counted.begin(), c.counted.end());
  for (int list = 0; list < 3; ++list) {
    for (std::size_t i = 0; i < medals.medals[static_cast<std::size_t>(list)].size(); ++i) {
      const Position where{list + 1, static_cast<int>(i)};
      // Medals outside the set are checked too. For code 14, medal 0 of list 2 must read 2, while
      // medal 3 of the same list must still read 0.
      const int want = expected.count(where) ? 2 : 0;
      EXPECT_EQ(medals.medals[static_cast<std::size_t>(list)][i]->nownum, want)
          << "code " << c.code << ", list " << where.first << " medal " << where.second;
    }
  }
}

// Codes 14, 15 and 16 each feed a triple of their own as well as the triple 9 to 11 they share
// with 11 and 13. Codes 3, 58 and 31 count nowhere, which covers the path without a medal.
INSTANTIATE_TEST_SUITE_P(
    Codes, AchiveSetTest,
    ::testing::Values(CountCase{7, {{3, 0}, {3, 1}, {3, 2}}}, CountCase{88, {{3, 0}, {3, 1}, {3, 2}}},
                      CountCase{59, {{3, 3}, {3, 4}, {3, 5}}}, CountCase{76, {{3, 3}, {3, 4}, {3, 5}}},
                      CountCase{11, {{2, 9}, {2, 10}, {2, 11}}}, CountCase{13, {{2, 9}, {2, 10}, {2, 11}}},
                      CountCase{14, {{2, 0}, {2, 1}, {2, 2}, {2, 9}, {2, 10}, {2, 11}}},
                      CountCase{15, {{2, 3}, {2, 4}, {2, 5}, {2, 9}, {2, 10}, {2, 11}}},
                      CountCase{16, {{2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {2, 11}}},
                      CountCase{3, {}}, CountCase{58, {}}, CountCase{31, {}}));

class MedalTest : public InventoryRig {
 protected:
  // The tenth medal of the second list, so its notice is notices[1].
  game::medal& first() { return *medals.medals[1][9]; }
};

TEST_F(MedalTest, CountPastTheTargetIsKeptAndShownUncapped) {
  game::medal& m = first();
  m.maxnum = 10;
  // 25 of 10 gives 25 * 100 / 10 = 250; neither the count nor the percentage stops at the target.
  m.nowCount(25);
  EXPECT_EQ(m.nownum, 25);
  EXPECT_EQ(m.percentage, 250);
  EXPECT_TRUE(m.istrue);
}

TEST_F(MedalTest, EarningRaisesTheCountQueuesATokenAndLightsTheListOnce) {
  farm.medalcount = 2;
  game::medal& m = first();
  m.maxnum = 3;
  m.nowCount(2);
  EXPECT_FALSE(m.istrue);
  // 2 of 3 is 66.67 percent, and the fraction is cut off, not rounded up.
  EXPECT_EQ(m.percentage, 66);
  EXPECT_FALSE(medals.notices[1]->activeSelf());

  // The third unit reaches the target of 3, which takes the farm's count from 2 to 3 and puts a
  // single token in the queue. The notice of the third list must stay dark, since the medal
  // belongs to the second.
  m.nowCount(1);
  EXPECT_TRUE(m.istrue);
  EXPECT_EQ(farm.medalcount, 3);
  EXPECT_EQ(medals.pane->rewardQ.size(), 1u);
  EXPECT_TRUE(medals.notices[1]->activeSelf());
  EXPECT_FALSE(medals.notices[2]->activeSelf());

  m.nowCount(5);  // counting goes on, earning does not happen again
  EXPECT_EQ(m.nownum, 8);
  EXPECT_EQ(farm.medalcount, 3);
  EXPECT_EQ(medals.pane->rewardQ.size(), 1u);
}

// The state before one more medal is earned and the state expected after it. The two has flags
// remember which steps were already granted.
struct HouseStepCase {
  int countBefore;
  bool has8Before, has20Before;
  bool pending, has8After, has20After;
};

class HouseStepTest : public InventoryRig, public ::testing::WithParamInterface<HouseStepCase> {};

TEST_P(HouseStepTest, EarningAtTheThresholdsMakesAHouseStepDue) {
  const HouseStepCase c = GetParam();
  farm.medalcount = c.countBefore;
  medals.pane->has8HouseUpgrade = c.has8Before;
  medals.pane->has20HouseUpgrade = c.has20Before;
  game::medal& m = *medals.medals[2][0];
  // With a target of 1 a single unit earns the medal, so the farm's count rises from countBefore
  // to countBefore + 1 and the thresholds are tested against the new value.
  m.maxnum = 1;
  m.nowCount(1);
  EXPECT_EQ(medals.pane->isHouseUpgrade, c.pending);
  EXPECT_EQ(medals.pane->has8HouseUpgrade, c.has8After);
  EXPECT_EQ(medals.pane->has20HouseUpgrade, c.has20After);
}

// A step falls due when the new count has reached 8 or 20 and its flag is still unset. The last
// row goes from 19 to 20 with neither flag set: both become true, though only one pending mark
// exists.
INSTANTIATE_TEST_SUITE_P(
    Counts, HouseStepTest,
    ::testing::Values(HouseStepCase{6, false, false, false, false, false},   // 7: not yet
                      HouseStepCase{7, false, false, true, true, false},     // 8: first step
                      HouseStepCase{7, true, false, false, true, false},     // 8 again: granted
                      HouseStepCase{18, true, false, false, true, false},    // 19
                      HouseStepCase{19, true, false, true, true, true},      // 20: second step
                      HouseStepCase{19, false, false, true, true, true}));   // both at once

}  // namespace
}  // namespace testsupport

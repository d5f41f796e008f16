// A fed duck eats its food time down on every fixed step and pays into the coin house.
#include <gtest/gtest.h>

#include "ducks/duck_farm_fixture.hpp"

namespace duckstest {
namespace {

using game::duckCondition;
namespace moveint = game::moveint;

class DuckProductionTest : public DuckFarmFixture {};

// The pay per step is 3600 * 0.00000555556, about 0.02 coin, where the factor is the 0.02 s step
// divided by the 3600 seconds of an hour. Fifty steps make one second and so one coin, while the
// food drops by one unit.
TEST_F(DuckProductionTest, ThirtySixHundredAnHourPaysOneCoinPerSecondOfSteps) {
  duckCondition& fed = addDuck(kindOf(1, 3600), {0, 0, 0});
  fed.fullfeed = 100;
  coinHouse().coin = 0;
  fixedSteps(50);
  EXPECT_NEAR(coinHouse().coin, 1.0, 1e-5);
  EXPECT_NEAR(fed.fullfeed, 99.0f, 5e-4);  // 32-bit steps of 0.02 drift a little
  // With the first 50 this makes 300 steps, or 6 s. The tolerance is wider than before because
  // rounding adds up over the steps.
  fixedSteps(250);
  EXPECT_NEAR(coinHouse().coin, 6.0, 5e-5);
}

TEST_F(DuckProductionTest, EachStepAddsTheThirtyTwoBitProductToTheSixtyFourBitTotal) {
  duckCondition& fed = addDuck(kindOf(1, 1500), {0, 0, 0});
  fed.fullfeed = 10;
  // Near 1e9 neighbouring floats lie 64 apart, while one step pays about 0.0083, so a 32-bit total
  // would not move at all.
  coinHouse().coin = 1.0e9;  // far beyond any float's reach of one step
  fixedSteps(1);
  // Multiplied in float and widened afterwards, as the title says. Working it out in double would
  // give slightly different digits and fail the exact comparison.
  const float product = 1500.0f * 0.00000555556f;
  EXPECT_EQ(coinHouse().coin, 1.0e9 + static_cast<double>(product));
}

// A wandering duck takes its record's step along; a record with no wandering of its own (or one
// wired to another object's) steps by itself. Either way every record eats and pays once a step.
TEST_F(DuckProductionTest, EveryRecordEatsAndPaysOnceAStepWithOrWithoutItsOwnWandering) {
  duckCondition& walking = addDuck(kindOf(1, 1500), {0, 0, 0});
  duckCondition& alone = scene().createObject("record alone").addComponent<duckCondition>();
  duckCondition& borrowed = scene().createObject("record with another's walker").addComponent<duckCondition>();
  for (duckCondition* record : {&walking, &alone, &borrowed}) {
    record->duckGold_h = 1500;
    record->duckproduct = true;
    record->coinObj = &coinHouse();
    record->fullfeed = 10;
  }
  // Now two records point at one walker. The totals below would be off if that walker stepped both
  // records and the borrowed one also stepped itself, or if neither did.
  borrowed.walker = walking.walker;
  coinHouse().coin = 0;
  const double product = static_cast<double>(1500.0f * 0.00000555556f);
  double expected = 0;
  for (int step = 1; step <= 3; ++step) {
    fixedSteps(1);
    // Added three times instead of once as 3 * product, since each addition to the total rounds
    // separately and the comparison is exact.
    for (int i = 0; i < 3; ++i) expected += product;
    EXPECT_EQ(coinHouse().coin, expected) << "step " << step;
  }
  // The food is counted down by the same repeated float subtraction, so the rounding matches and
  // the exact comparisons hold.
  float eaten = 10;
  for (int step = 0; step < 3; ++step) eaten -= engine::kFixedStep;
  EXPECT_EQ(walking.fullfeed, eaten);
  EXPECT_EQ(alone.fullfeed, eaten);
  EXPECT_EQ(borrowed.fullfeed, eaten);
}

TEST_F(DuckProductionTest, LastCrumbOfFoodPaysOnceMoreThenTheDuckIsHungry) {
  duckCondition& fed = addDuck(kindOf(1, 3600), {0, 0, 0});
  // Less than the 0.02 eaten in one step. The food is above zero when the step begins, so the step
  // pays in full and leaves it at about -0.01.
  fed.fullfeed = 0.01f;
  fixedSteps(1);
  const double afterOne = coinHouse().coin;
  EXPECT_GT(afterOne, 0.0);
  EXPECT_NEAR(fed.fullfeed, -0.01f, 1e-6);
  // The lock is not yet set in the step that uses up the food; it appears in the steps that
  // follow, together with the hungry state and with no further pay.
  EXPECT_FALSE(walkerOf(fed).touchOX);

  fixedSteps(10);
  EXPECT_EQ(coinHouse().coin, afterOne);
  EXPECT_EQ(moveintOf(fed), moveint::kHungry);
  EXPECT_TRUE(walkerOf(fed).touchOX);
}

TEST_F(DuckProductionTest, CoinsPilePastTheCapWhileTheDisplayStopsAtIt) {
  duckCondition& fed = addDuck(kindOf(1, 36000), {0, 0, 0});
  fed.fullfeed = 1000;
  coinHouse().coin = 990;
  fixedSteps(500);  // ten seconds at ten coins a second
  EXPECT_NEAR(coinHouse().coin, 1090.0, 1e-3);
  openHouse();
  frame();
  EXPECT_EQ(coinHouse().coinText->text(), "1000");
}

// With production on, these 100 steps would pay 2 coins and eat 2 units. Switching duckproduct off
// stops both, so food is not used up without pay.
TEST_F(DuckProductionTest, TemplatesAndDucksWithProductionOffPayNothing) {
  duckCondition& idle = addDuck(kindOf(1, 3600), {0, 0, 0});
  idle.fullfeed = 100;
  idle.duckproduct = false;
  fixedSteps(100);
  EXPECT_EQ(coinHouse().coin, 0.0);
  EXPECT_EQ(idle.fullfeed, 100.0f);
}

TEST_F(DuckProductionTest, AHungryDuckStaysStillAndAfterFeedingProducesAtOnceButKeepsStanding) {
  duckCondition& hungry = addDuck(kindOf(1, 3600), {0, 0, 0});
  // Exactly zero already counts as hungry, so no step pays.
  hungry.fullfeed = 0;
  const engine::Vec3 start = hungry.gameObject().position();
  scene().random().useScript({2, 11});
  fixedSteps(400);  // long past the first rest of 3 s
  EXPECT_EQ(hungry.gameObject().position(), start);
  EXPECT_EQ(coinHouse().coin, 0.0);

  hungry.fullfeed = 600;  // fed from its panel
  fixedSteps(1);
  EXPECT_GT(coinHouse().coin, 0.0);
  // Another 8 s with food in stock: having food restores the pay but does not clear touchOX, which
  // is what holds the duck in place.
  fixedSteps(400);
  EXPECT_EQ(hungry.gameObject().position(), start);  // still locked until the panel closes
  walkerOf(hungry).touchOX = false;
  fixedSteps(200);
  EXPECT_NE(hungry.gameObject().position(), start);
}

TEST_F(DuckProductionTest, HappyDuckGreetsAgainAfterFourTenthsOfASecond) {
  duckCondition& fed = addDuck(kindOf(1, 60), {0, 0, 0});
  fed.fullfeed = 100;
  scene().random().useScript({2});
  fed.happyduck();
  EXPECT_EQ(moveintOf(fed), moveint::kHappy);
  // The checks at 0.3 s and 0.5 s lie on either side of the change, leaving room for the rounding
  // of frame times.
  advance(0.3f);
  EXPECT_EQ(moveintOf(fed), moveint::kHappy);
  advance(0.2f);
  EXPECT_EQ(moveintOf(fed), moveint::kGreet);
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "chick2");
}

// Level and keptChick together choose between peep and quack; draw chooses the number at the end
// of the sound's name.
struct GreetingCase {
  int level;
  bool keptChick;
  int draw;
  const char* sound;
};

class DuckGreetingTest : public DuckFarmFixture, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(DuckGreetingTest, ChicksPeepAndGrownDucksQuack) {
  const GreetingCase& c = GetParam();
  duckCondition& greeter = addDuck(kindOf(1, 60), {0, 0, 0});
  greeter.duckLevel = c.level;
  greeter.chickOX = c.keptChick;
  scene().random().useScript({c.draw});
  greeter.chickclick();
  EXPECT_EQ(moveintOf(greeter), moveint::kGreet);
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), c.sound);
}

// Levels 3 and 4 sit on either side of growing up: 3 peeps, 4 quacks. The two level 7 rows differ
// in keptChick, which brings the peep back.
INSTANTIATE_TEST_SUITE_P(Looks, DuckGreetingTest,
                         ::testing::Values(GreetingCase{3, false, 2, "chick2"},
                                           GreetingCase{7, true, 1, "chick1"},
                                           GreetingCase{7, false, 3, "quack3"},
                                           GreetingCase{4, false, 1, "quack1"},
                                           GreetingCase{1, false, 3, "chick3"}));

TEST_F(DuckProductionTest, IndexAmongTheDucksIsItsPlaceInTheCollectionAndIsLogged) {
  addDuck(kindOf(1, 60), {0, 0, 0});
  addDuck(kindOf(2, 60), {1, 0, 0});
  duckCondition& third = addDuck(kindOf(3, 60), {2, 0, 0});
  // Emptied first, so that a "2" logged while the ducks were being made cannot satisfy the check
  // below. Places count from zero, which makes the third duck 2.
  engine::clearLog();
  third.childnumdef();
  EXPECT_EQ(third.mynum, 2);
  EXPECT_TRUE(logged("2"));
}

}  // namespace
}  // namespace duckstest

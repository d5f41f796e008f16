// A crop planted on the real farm: its set-up, its two pictures, ripening, its extra units and
// what the field records keep of it.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "farming/farm_rig.hpp"
#include "field/draw_order.hpp"

namespace farmingtest {
namespace {

struct GrowthCase {
  int produce;          // a kind of this growth class in the real catalogue
  int croptime;
  float secondStageAt;  // seconds after planting
  float ripeAt;
};

class CropGrowth : public FarmRig, public ::testing::WithParamInterface<GrowthCase> {};

// Grows `crop` by `seconds` (a multiple of half a second) in half-second looks, which a 32-bit
// countdown of up to six hours takes without rounding.
void grow(game::seeditem& crop, float seconds) {
  const int looks = static_cast<int>(seconds * 2.0f + 0.5f);
  for (int i = 0; i < looks; ++i) crop.Farmwork(0.5f);
}

TEST_P(CropGrowth, ShowsTheSecondPictureThenRipens) {
  const GrowthCase& c = GetParam();
  game::seeditem& crop = plant(c.produce, freeCell(1, 8));
  ASSERT_EQ(crop.croptime, c.croptime);
  EXPECT_EQ(crop.croptimedata, static_cast<int>(c.ripeAt));
  EXPECT_TRUE(crop.crop1->activeSelf());
  EXPECT_FALSE(crop.crop2->activeSelf());
  EXPECT_EQ(crop.gameObject().tag(), "crop");

  grow(crop, c.secondStageAt - 0.5f);
  EXPECT_TRUE(crop.crop1->activeSelf()) << "second picture too early";
  EXPECT_FALSE(crop.crop2->activeSelf());
  grow(crop, 1.0f);
  EXPECT_FALSE(crop.crop1->activeSelf());
  EXPECT_TRUE(crop.crop2->activeSelf()) << "second picture too late";

  grow(crop, c.ripeAt - c.secondStageAt - 1.0f);
  EXPECT_EQ(crop.gameObject().tag(), "crop") << "ripe too early";
  EXPECT_TRUE(crop.farmbool);
  grow(crop, 1.0f);  // the countdown goes below zero …
  EXPECT_EQ(crop.gameObject().tag(), "crop");
  crop.Farmwork(0.5f);  // … and the next look ripens it
  EXPECT_EQ(crop.gameObject().tag(), "cropitem");
  EXPECT_FALSE(crop.farmbool);
  EXPECT_TRUE(crop.crop2->activeSelf());
  EXPECT_FALSE(crop.crop1->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Classes, CropGrowth,
                         ::testing::Values(GrowthCase{11, 1, 20, 30}, GrowthCase{12, 2, 2600, 3600},
                                           GrowthCase{15, 3, 8600, 21600}));

TEST_F(FarmRig, AThirtySecondCropRipensOnTheRealClock) {
  game::seeditem& crop = plant(11, freeCell(1, 8));
  advance(19.8f);
  EXPECT_TRUE(crop.crop1->activeSelf());
  advance(0.4f);
  EXPECT_TRUE(crop.crop2->activeSelf()) << "the second picture shows 20 s after planting";
  advance(9.6f);
  EXPECT_EQ(crop.gameObject().tag(), "crop");
  advance(0.4f);
  EXPECT_EQ(crop.gameObject().tag(), "cropitem") << "ripe after 30 s";
}

TEST_F(FarmRig, ACropOutsideTheGrowthTableKeepsItsOwnTimes) {
  game::seeditem& crop = plant(11, freeCell(1, 8));
  crop.croptime = 4;
  crop.time = 7;
  crop.time2 = 3;
  crop.croptimedata = 7;
  crop.timecheck();
  EXPECT_EQ(crop.time, 7);
  EXPECT_EQ(crop.time2, 3);
  EXPECT_EQ(crop.croptimedata, 7);
}

TEST_F(FarmRig, ACropTakesTheDrawOrderOfItsHeightWithItsPictures) {
  const engine::Vec3 at = freeCell(3, 6);
  game::seeditem& crop = plant(12, at);
  const int expected = game::drawOrderFromHeight(at.y);
  EXPECT_EQ(crop.layernumber, expected);
  EXPECT_EQ(crop.gameObject().getComponent<engine::SpriteRenderer>()->sortingOrder, expected);
  EXPECT_EQ(crop.crop1->getComponent<engine::SpriteRenderer>()->sortingOrder, expected);
  EXPECT_EQ(crop.crop2->getComponent<engine::SpriteRenderer>()->sortingOrder, expected);
}

struct ExtraCase {
  const char* what;
  int lo, hi;
  std::vector<int> answers;
  int extra;
  bool draws;                     // whether the bounds call for a draw at all
  std::pair<int, int> askedRange;  // inclusive, as the source is asked
};

class ExtraUnits : public FarmRig, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraUnits, AreDrawnWhenTheCropRipensUpperBoundExcluded) {
  const ExtraCase& c = GetParam();
  game::seeditem& crop = plant(11, freeCell(1, 8));
  crop.randomnum1 = c.lo;
  crop.randomnum2 = c.hi;
  useRandom(c.answers);
  crop.time = -0.01f;
  frame();
  ASSERT_EQ(crop.gameObject().tag(), "cropitem");
  EXPECT_EQ(crop.randomnum, c.extra);
  if (c.draws) {
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0], c.askedRange);
  } else {
    EXPECT_TRUE(draws.empty());
  }
  // The harvest gives one unit plus the extra ones.
  const int before = countOf(11);
  tapWorld(crop.gameObject().position());
  EXPECT_EQ(countOf(11) - before, 1 + c.extra);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ExtraUnits,
    ::testing::Values(ExtraCase{"LowestOfOneToThree", 1, 3, {1}, 1, true, {1, 2}},
                      ExtraCase{"HighestOfOneToThree", 1, 3, {2}, 2, true, {1, 2}},
                      ExtraCase{"EqualBounds", 2, 2, {}, 2, false, {}},
                      ExtraCase{"ZeroToOne", 0, 1, {0}, 0, true, {0, 0}}),
    ByWhat());

TEST_F(FarmRig, ARestoredCropCountsFromItsFullTimeLessTheTimeAway) {
  // The field records make a crop from the crop list and take the time away and the elapsed
  // time off: 30 − 15 − 10 = 5 seconds left.
  game::seeditem& crop = plant(11, freeCell(1, 8));
  crop.time -= 15;
  crop.time -= 10;
  EXPECT_FLOAT_EQ(crop.time, 5);
  EXPECT_EQ(static_cast<int>(static_cast<float>(crop.croptimedata) - crop.time), 25)
      << "what a save would keep as the elapsed time";
}

TEST_F(FarmRig, ACropAwayLongerThanItsGrowingTimeIsRipeInItsFirstFrame) {
  useRandom({0});
  game::seeditem& crop = plant(11, freeCell(1, 8));
  crop.time -= 45;
  frame();
  EXPECT_EQ(crop.gameObject().tag(), "cropitem");
  EXPECT_FALSE(crop.farmbool);
}

TEST_F(FarmRig, TheCropListHoldsOneSleepingTemplatePerProduceCode) {
  ASSERT_EQ(farm().cropdatalist->childCount(), 6u);
  for (int code = 11; code <= 16; ++code) {
    engine::GameObject* kind = farm().cropdatalist->child(static_cast<std::size_t>(code - 11));
    const auto* record = kind->getComponent<game::seeditem>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->itemcode, code);
    EXPECT_FALSE(kind->activeInHierarchy()) << "a template never grows";
  }
}

}  // namespace
}  // namespace farmingtest

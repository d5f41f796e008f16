// Ducks rest, draw a direction, probe for an obstacle and walk one lattice step at a time.
#include <gtest/gtest.h>

#include "common/farm_state.hpp"
#include "ducks/duck_farm_fixture.hpp"

namespace duckstest {
namespace {

using game::duck;
using game::duckCondition;
namespace moveint = game::moveint;

class DuckWalkTest : public DuckFarmFixture {
 protected:
  // A fed duck at `at` whose rest is about to run out.
  duckCondition& readyDuck(engine::Vec3 at, int level = 1) {
    duckCondition& walker = addDuck(kindOf(1, 60, level), at);
    // Food falls by one unit a second, so even the 1500 steps of the longest test here use about
    // 30 and hunger cannot disturb the walking.
    walker.fullfeed = 100000;
    // Shorter than one fixed step of 0.02 s, so the first step already ends the rest and makes the
    // draw.
    walkerOf(walker).timenum = 0.01f;
    return walker;
  }
  // A wall on the ducks' obstacle layer around `centre`.
  void wallAt(engine::Vec2 centre) {
    engine::GameObject& wall = scene().createObject("wall");
    // The layer matters as much as the place: the wall has to be on the layer the ducks treat as
    // an obstacle for the probe to find it.
    wall.setLayer(engine::layerIndex("duckRay"));
    wall.setPosition({centre.x, centre.y, 0});
    engine::Collider::addBox(wall, {0.3f, 0.3f});
  }
};

// One direction: the number drawn, the stride it adds to the position and the state shown on the
// way. Directions 1 and 3 are exact opposites, as are 2 and 4.
struct WalkCase {
  int draw;
  float dx, dy;
  int walkingMoveint;
};

class DuckWalkDirectionTest : public DuckWalkTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DuckWalkDirectionTest, OneWalkCoversOneStrideInOneHundredTwentySteps) {
  const WalkCase& c = GetParam();
  duckCondition& walker = readyDuck({1, -2, 0});
  duck& legs = walkerOf(walker);
  // A turn takes two draws, first the direction and then the length of the next rest in seconds.
  // Scripts in these tests are therefore written in pairs.
  scene().random().useScript({c.draw, 14});

  fixedSteps(1);
  EXPECT_EQ(legs.Randomnum, c.draw);
  // The next rest is set in the very step that starts the walk, and that step takes nothing off it
  // yet, hence the exact 14.
  EXPECT_EQ(legs.timenum, 14.0f);
  // During a walk moveTrue is false and notcol is true; at rest after it they are the other way
  // round, as checked at the end of the stride.
  EXPECT_FALSE(legs.moveTrue);
  EXPECT_TRUE(legs.notcol);
  EXPECT_EQ(moveintOf(walker), c.walkingMoveint);

  // The step that starts the walk already moves the duck: 118 more leave it one short.
  fixedSteps(118);
  EXPECT_EQ(moveintOf(walker), c.walkingMoveint);
  EXPECT_EQ(legs.duckmovingNum, 119);
  fixedSteps(1);
  EXPECT_EQ(moveintOf(walker), moveint::kStand);
  EXPECT_TRUE(legs.moveTrue);
  EXPECT_FALSE(legs.notcol);
  // The resting position takes the stride exactly; the drawn position within float steps.
  EXPECT_EQ(legs.Moveposition2.x, 1.0f + c.dx);
  EXPECT_EQ(legs.Moveposition2.y, -2.0f + c.dy);
  const engine::Vec3 at = walker.gameObject().position();
  EXPECT_NEAR(at.x, 1.0f + c.dx, 1e-4);
  EXPECT_NEAR(at.y, -2.0f + c.dy, 1e-4);

  fixedSteps(100);  // resting now: it stays where it is
  EXPECT_EQ(walker.gameObject().position(), at);
}

INSTANTIATE_TEST_SUITE_P(FourDiagonals, DuckWalkDirectionTest,
                         ::testing::Values(WalkCase{1, 0.91503f, 0.65217f, moveint::kWalkRightUp},
                                           WalkCase{2, 0.95797f, -0.60617f, moveint::kWalkRightDown},
                                           WalkCase{3, -0.91503f, -0.65217f, moveint::kWalkLeftDown},
                                           WalkCase{4, -0.95797f, 0.60617f, moveint::kWalkLeftUp}));

// 148 steps are 2.96 s and four more make 3.04 s, so the first turn falls between the two checks
// without depending on how the timer rounds. Randomnum is 0 until a direction has been drawn.
TEST_F(DuckWalkTest, FirstWalkCanBeginThreeSecondsAfterTheDuckIsMade) {
  duckCondition& walker = addDuck(kindOf(1, 60), {0, 0, 0});
  walker.fullfeed = 1000;
  scene().random().useScript({2, 11});
  fixedSteps(148);
  EXPECT_TRUE(walkerOf(walker).moveTrue);
  EXPECT_EQ(walkerOf(walker).Randomnum, 0);
  fixedSteps(4);
  EXPECT_FALSE(walkerOf(walker).moveTrue);
  EXPECT_EQ(walkerOf(walker).Randomnum, 2);
}

TEST_F(DuckWalkTest, AnObstacleJustPastTheStrideKeepsTheDuckRestingUntilItsNextTurn) {
  duckCondition& walker = readyDuck({0, 0, 0});
  duck& legs = walkerOf(walker);
  // Direction 2 ends at (0.95797, −0.60617); the probe looks 0.1 further along.
  wallAt({0.95797f * 1.2f, -0.60617f * 1.2f});
  scene().random().useScript({2, 12, 4, 15});

  fixedSteps(1);
  // A blocked turn starts no walk, yet it uses up its direction and sets a new rest of 12 s, so
  // the duck waits that rest out before trying again.
  EXPECT_TRUE(legs.moveTrue);
  EXPECT_FALSE(legs.notcol);
  EXPECT_EQ(legs.timenum, 12.0f);
  // 598 steps are 11.96 s and three more pass 12 s. Randomnum still being 2 shows that nothing was
  // drawn again in between.
  fixedSteps(598);  // not quite 12 s
  EXPECT_EQ(walker.gameObject().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(legs.Randomnum, 2);
  fixedSteps(3);    // the next turn draws direction 4, which is free
  EXPECT_EQ(legs.Randomnum, 4);
  EXPECT_TRUE(legs.notcol);
  EXPECT_EQ(moveintOf(walker), moveint::kWalkLeftUp);
}

TEST_F(DuckWalkTest, AnObstacleFarBeyondTheProbeDoesNotStopTheWalk) {
  duckCondition& walker = readyDuck({0, 0, 0});
  // At 1.5 strides the centre is about 0.57 past the end, so even the near side of the box is out
  // of the probe's reach.
  wallAt({0.95797f * 1.5f, -0.60617f * 1.5f});
  scene().random().useScript({2, 12});
  fixedSteps(1);
  EXPECT_TRUE(walkerOf(walker).notcol);
}

TEST_F(DuckWalkTest, LockSetMidWalkLetsTheWalkFinishThenKeepsTheDuckStill) {
  duckCondition& walker = readyDuck({0, 0, 0});
  duck& legs = walkerOf(walker);
  // The second pair is there to be left unused: were the lock ignored, the duck would draw
  // direction 1 and both final checks would fail.
  scene().random().useScript({2, 11, 1, 11});
  fixedSteps(60);
  legs.touchOX = true;
  // With the first 60 this makes 121 steps, one more than the 120 a walk needs. The lock is looked
  // at before a new walk and does not cut one short, so the duck ends exactly one stride away.
  fixedSteps(61);
  EXPECT_EQ(moveintOf(walker), moveint::kStand);
  EXPECT_EQ(legs.Moveposition2.x, 0.95797f);
  const engine::Vec3 rested = walker.gameObject().position();
  fixedSteps(1500);  // thirty seconds: well past the 11 s rest
  EXPECT_EQ(walker.gameObject().position(), rested);
  EXPECT_EQ(legs.Randomnum, 2);
}

struct OrderCase {
  float y;
  int order;
};

// The rows fit 120 - 14 * y, rounded to the nearest whole number: -3.12285 gives 163.72 and is
// expected as 164, so cutting off the fraction would fail that row.
class DuckDrawOrderTest : public DuckWalkTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DuckDrawOrderTest, LowerDucksDrawInFront) {
  duckCondition& standing = addDuck(kindOf(1, 60), {2, GetParam().y, 0});
  fixedSteps(1);
  const duck& legs = walkerOf(standing);
  EXPECT_EQ(legs.layernumber, GetParam().order);
  // Every part gets the same order as the duck's own renderer; otherwise a neighbour could be
  // drawn between two parts of one duck.
  for (engine::GameObject* part : legs.parts)
    EXPECT_EQ(part->getComponent<engine::SpriteRenderer>()->sortingOrder, GetParam().order);
  EXPECT_EQ(legs.renderer->sortingOrder, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Heights, DuckDrawOrderTest,
                         ::testing::Values(OrderCase{0, 120}, OrderCase{-1, 134}, OrderCase{-5, 190},
                                           OrderCase{-3.12285f, 164}, OrderCase{0.5f, 113}));

// The duck is left at level 1, so changeduck() makes the change without asking for a higher level;
// what stops it is chickOX, as the next test shows.
TEST_F(DuckWalkTest, GrowingUpSwapsTheLookFiresTheBurstAndFreesTheDuck) {
  duckCondition& chick = readyDuck({3, -1, 0});
  duck& legs = walkerOf(chick);
  engine::GameObject& panel = scene().createObject("duckUIparent");
  // Growing up also closes this container, which is why the record must be given one before
  // changeduck() runs.
  chick.duckUIparent = &panel;
  legs.touchOX = true;
  ASSERT_EQ(legs.animator, legs.chickAnimator());
  ASSERT_TRUE(legs.parts[0]->activeSelf());

  legs.changeduck();

  EXPECT_FALSE(legs.parts[0]->activeSelf());
  EXPECT_FALSE(legs.parts[1]->activeSelf());
  EXPECT_TRUE(legs.parts[2]->activeSelf());
  EXPECT_TRUE(legs.parts[3]->activeSelf());
  EXPECT_EQ(legs.animator, legs.grownAnimator());
  // Walker and record each hold an animator pointer, and both have to change; a stale one in the
  // record would go on driving the hidden chick parts.
  EXPECT_EQ(chick.duckani, legs.grownAnimator());
  EXPECT_FALSE(legs.touchOX);
  EXPECT_FALSE(panel.activeSelf());
  // The burst is moved to the duck first, 0.1 to the right of its x of 3, and then triggered.
  EXPECT_FLOAT_EQ(links()->growthBurst->position().x, 3.1f);
  EXPECT_TRUE(links()->growthBurst->getComponent<engine::Animator>()->isTriggerSet("trigger"));
}

TEST_F(DuckWalkTest, AKeptChickDoesNotGrow) {
  duckCondition& chick = readyDuck({0, 0, 0});
  chick.chickOX = true;
  duck& legs = walkerOf(chick);
  // Set beforehand to show that a refused growth leaves everything alone, this lock included,
  // where a real growth would release it.
  legs.touchOX = true;
  legs.changeduck();
  EXPECT_TRUE(legs.parts[0]->activeSelf());
  EXPECT_FALSE(legs.parts[2]->activeSelf());
  EXPECT_EQ(legs.animator, legs.chickAnimator());
  EXPECT_TRUE(legs.touchOX);
  EXPECT_FALSE(links()->growthBurst->getComponent<engine::Animator>()->isTriggerSet("trigger"));
}

TEST_F(DuckWalkTest, AGrownTemplateStartsWithTheGrownAnimatorAndChangeChickTakesItBack) {
  duckCondition& grown = addDuck(kindOf(1, 60, 5), {0, 0, 0});
  duck& legs = walkerOf(grown);
  EXPECT_EQ(legs.animator, legs.grownAnimator());
  EXPECT_TRUE(legs.parts[2]->activeSelf());
  // The flag goes up before changeChick() is called. Parts 0 and 1 are the chick's look, 2 and 3
  // the grown one, and the level stays at 5 throughout.
  grown.chickOX = true;
  grown.changeChick();
  EXPECT_TRUE(legs.parts[0]->activeSelf());
  EXPECT_TRUE(legs.parts[1]->activeSelf());
  EXPECT_FALSE(legs.parts[2]->activeSelf());
  EXPECT_FALSE(legs.parts[3]->activeSelf());
  EXPECT_EQ(legs.animator, legs.chickAnimator());
  EXPECT_EQ(grown.duckani, legs.chickAnimator());
}

TEST_F(DuckWalkTest, WalkingPlaysTheDirectionsClipWithOurPoses) {
  duckCondition& walker = readyDuck({0, 0, 0});
  scene().random().useScript({3, 11});
  frames(3, 0.02f);
  const engine::Animator* animator = walker.duckani;
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->currentClip(), "walkLD");
  const auto* sprite = walkerOf(walker).parts[0]->getComponent<engine::SpriteRenderer>();
  // rfind with position 0 tests for a prefix: it accepts any frame of the chick's walk without
  // fixing which one is showing after three frames.
  EXPECT_EQ(sprite->picture.rfind("ducks/duck01_chick_walk", 0), 0u);
  // The left-facing look comes from turning the part half a circle around the y axis, not from a
  // separate set of pictures.
  EXPECT_TRUE(walkerOf(walker).parts[0]->localEulerAngles().y == 180.0f);  // facing left
}

}  // namespace
}  // namespace duckstest

namespace duckstest {
namespace {

class DuckHouseWalkTest : public DuckFarmFixture {};

TEST_F(DuckHouseWalkTest, DucksWalkAroundTheHouseNotIntoIt) {
  game::FarmState farm;
  const engine::Vec3 house{3, -2, 0};
  game::buildHouseBuilding(scene().createObject("field"), house, farm);
  // This is the house moved by the stride of direction 4, so direction 2, its exact opposite,
  // would end right on the house. Direction 4 leads away from it and direction 1 passes it by.
  const engine::Vec3 beside{house.x - 0.95797f, house.y + 0.60617f, 0};
  for (const auto& [draw, moves] : {std::pair{2, false}, std::pair{4, true}, std::pair{1, true}}) {
    game::duckCondition& walker = addDuck(kindOf(1, 60), beside);
    walker.fullfeed = 1000;
    // The same preparation as readyDuck() in the walk fixture: fed, and with a rest that runs out
    // in the first step.
    walkerOf(walker).timenum = 0.01f;
    scene().random().useScript({draw, 11});
    fixedSteps(1);
    EXPECT_EQ(walkerOf(walker).notcol, moves) << "direction " << draw;
    // Each direction gets a duck of its own. The old one is removed and a frame is run, so the
    // next starts from the same spot without it.
    scene().destroy(walker.gameObject());
    frame();
  }
}

}  // namespace
}  // namespace duckstest

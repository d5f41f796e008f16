// Layer masks, sensors in queries, which shape a point test picks when several contain the
// point, and shapes the world must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "physics/shape_builders.hpp"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::LayerMask;
using engine::physics::PhysicsWorld;
using engine::physics::RayHit;

// Builds small physics worlds by hand and checks what rays and point tests report about them, and
// what the world refuses to take in. Each test owns its world: it creates bodies, attaches shapes,
// then queries, so no state passes between tests. Apart from the last test none of them steps the
// world, so shapes, moves and enable switches have to show in queries at once. Masks built from
// single layer bits choose what a query may see, and age by creation settles which of several
// overlapping bodies a point test names.
constexpr LayerMask bit(int layer) { return LayerMask{1} << layer; }

// A miss becomes 0, so hits and misses can both be checked with one comparison against an id. This
// relies on 0 not being the id of a real body.
BodyId bodyOf(const std::optional<RayHit>& hit) { return hit ? hit->body : 0; }

TEST(LayerMaskTest, BothQueriesSeeOnlyTheAskedLayers) {
  // Three bodies along the x axis, each one a layer; all three also cover the point (10, 0).
  PhysicsWorld world;
  // Creation order and distance along the ray agree here: the near faces lie at x = 1.5, 3.5 and
  // 5.5, all within the ray's reach of 7. That is why each case below expects the same body from
  // both queries.
  const BodyId first = world.createBody(nullptr, {2, 0}, 0, false);
  const BodyId second = world.createBody(nullptr, {4, 0}, 0, false);
  const BodyId last = world.createBody(nullptr, {6, 0}, 0, false);
  ASSERT_TRUE(world.addShape(first, onLayer(box({1, 1}), 3)));
  ASSERT_TRUE(world.addShape(second, onLayer(box({1, 1}), 5)));
  ASSERT_TRUE(world.addShape(last, onLayer(circle(0.5f), 31)));
  // The offsets bring the second shapes together: 2 + 8, 4 + 6 and 6 + 4 all give x = 10. They
  // start at x = 9.5, beyond the end of the ray, so they cannot disturb its answers.
  ASSERT_TRUE(world.addShape(first, onLayer(box({1, 1}, 0, {8, 0}), 3)));
  ASSERT_TRUE(world.addShape(second, onLayer(box({1, 1}, 0, {6, 0}), 5)));
  ASSERT_TRUE(world.addShape(last, onLayer(box({1, 1}, 0, {4, 0}), 31)));

  struct Case {
    LayerMask mask;
    BodyId ray, point;
  };
  // With layers 5 and 31 both asked for, the second body wins twice, as the nearer one for the ray
  // and the older one for the point. A mask naming unused layers and an empty mask both find
  // nothing.
  for (const Case c : {Case{engine::physics::kAllLayers, first, first},
                       Case{bit(5), second, second},
                       Case{bit(31), last, last},
                       Case{bit(5) | bit(31), second, second},
                       Case{bit(0) | bit(7), 0, 0},
                       Case{0, 0, 0}}) {
    EXPECT_EQ(bodyOf(world.raycast({0, 0}, {1, 0}, 7, c.mask)), c.ray) << "mask " << c.mask;
    EXPECT_EQ(bodyOf(world.overlapPoint({10, 0}, c.mask)), c.point) << "mask " << c.mask;
  }
}

TEST(SensorQueryTest, SensorsAreFoundByRaysAndPointTests) {
  // The obstacle probe of a walking animal looks for sensors as well as solid colliders.
  PhysicsWorld world;
  int sensorOwner = 0;
  const BodyId sensor = world.createBody(&sensorOwner, {0, 0.05f}, 0, false);
  ASSERT_TRUE(world.addShape(sensor, onLayer(asSensor(box({0.4f, 0.1f})), 8)));

  // The direction has length 2 on purpose: the reach is the separate 0.1, whatever the length of
  // the direction. The box spans y from 0 to 0.1, so the ray meets it after 0.06, and 0.06 / 0.1
  // gives the fraction 0.6 expected below. Were the direction's length counted, it would be 0.3.
  const std::optional<RayHit> probe = world.raycast({0, -0.06f}, {0, 2}, 0.1f, bit(8));
  const std::optional<RayHit> tap = world.overlapPoint({0.1f, 0.05f});

  ASSERT_TRUE(probe.has_value());
  EXPECT_EQ(probe->body, sensor);
  EXPECT_EQ(probe->user, &sensorOwner);
  EXPECT_NEAR(probe->fraction, 0.6f, 1e-3f);
  ASSERT_TRUE(tap.has_value());
  EXPECT_EQ(tap->body, sensor);
  // The same start and heading would meet the box, so the mask alone makes this a miss.
  EXPECT_FALSE(world.raycast({0, -0.06f}, {0, 1}, 0.1f, bit(9)).has_value());
}

TEST(OverlapPointOrderTest, TheEarliestCreatedLiveBodyWinsAlways) {
  // Bodies of different sizes and places all cover the origin; whatever the broad phase does
  // with its tree as bodies come and go, the answer is the oldest body still there.
  PhysicsWorld world;
  std::vector<BodyId> alive;
  for (int i = 0; i < 40; ++i) {
    // The centres stay between -0.5 and 0.5: i = 0 gives -0.5 and i = 3 gives 21 % 11 = 10, so
    // 0.5. The box reaches at least 0.75 from its centre at any angle and the circle 1.2, so each
    // body covers the origin.
    const float x = static_cast<float>((i * 7) % 11) * 0.1f - 0.5f;
    const BodyId body = world.createBody(nullptr, {x, 0}, static_cast<float>(i * 13), false);
    ASSERT_TRUE(world.addShape(body, i % 2 == 0 ? box({2.5f, 1.5f}) : circle(1.2f)));
    alive.push_back(body);
  }
  std::vector<BodyId> leaving = alive;
  // The fixed seed keeps the order of removal the same from run to run with a given standard
  // library.
  std::mt19937 shuffle(7);
  std::shuffle(leaving.begin(), leaving.end(), shuffle);

  for (const BodyId gone : leaving) {
    // The smallest id stands for the oldest body, which holds as long as ids grow with creation.
    // The check comes before the removal, so the list is never empty here.
    ASSERT_EQ(bodyOf(world.overlapPoint({0, 0})), *std::min_element(alive.begin(), alive.end()));
    world.destroyBody(gone);
    alive.erase(std::find(alive.begin(), alive.end(), gone));
  }
  EXPECT_FALSE(world.overlapPoint({0, 0}).has_value());
}

TEST(OverlapPointOrderTest, DisabledBodiesAreSkippedAndReturnInTheirPlace) {
  PhysicsWorld world;
  const BodyId oldest = world.createBody(nullptr, {0.5f, 0}, 0, false);
  const BodyId middle = world.createBody(nullptr, {0, 0}, 0, true);
  const BodyId youngest = world.createBody(nullptr, {-0.5f, 0}, 0, false);
  // Shapes are attached youngest body first, so an answer that followed the order of shapes
  // instead of bodies would fail the first check.
  for (const BodyId body : {youngest, middle, oldest}) world.addShape(body, circle(1));

  EXPECT_EQ(bodyOf(world.overlapPoint({0, 0})), oldest);
  world.setEnabled(oldest, false);
  EXPECT_EQ(bodyOf(world.overlapPoint({0, 0})), middle);
  // Straight down from y = 3, the middle circle is met after 2 and the youngest, half a unit to
  // the side, after about 2.13.
  EXPECT_EQ(bodyOf(world.raycast({0, 3}, {0, -1}, 5)), middle);
  world.setEnabled(middle, false);
  EXPECT_EQ(bodyOf(world.overlapPoint({0, 0})), youngest);
  // Enabling a body again gives it back its old rank; it does not queue up behind the others as if
  // new.
  world.setEnabled(oldest, true);
  EXPECT_EQ(bodyOf(world.overlapPoint({0, 0})), oldest);
}

TEST(OverlapPointOrderTest, PlacedBodiesAreFoundAtTheirNewPlaceOnly) {
  PhysicsWorld world;
  const BodyId body = world.createBody(nullptr, {0, 0}, 0, false);
  world.addShape(body, box({2, 0.5f}));
  // Turned by 90 degrees, the 2 by 0.5 box covers x from 19.75 to 20.25 and y from 4 to 6. The
  // point (20, 5.9) is inside only if the turn was applied, and (20.9, 5) only if it was not.
  world.setTransform(body, {20, 5}, 90);

  EXPECT_FALSE(world.overlapPoint({0, 0}).has_value());
  EXPECT_EQ(bodyOf(world.overlapPoint({20, 5.9f})), body);
  EXPECT_FALSE(world.overlapPoint({20.9f, 5}).has_value());
}

TEST(OverlapPointAllTest, ListsEveryContainingShapeOnTheMaskOldestFirst) {
  // A tile under a duck under a sensor, created in shuffled order, plus one body beside them.
  PhysicsWorld world;
  const BodyId duck = world.createBody(nullptr, {0, 0}, 0, true);
  const BodyId beside = world.createBody(nullptr, {5, 0}, 0, false);
  const BodyId tile = world.createBody(nullptr, {0, 0}, 0, false);
  const BodyId sensor = world.createBody(nullptr, {0.2f, 0}, 0, false);
  ASSERT_TRUE(world.addShape(duck, onLayer(circle(0.5f), 2)));
  ASSERT_TRUE(world.addShape(beside, box({1, 1})));
  ASSERT_TRUE(world.addShape(tile, box({2, 1})));
  auto trigger = onLayer(box({1, 1}), 7);
  trigger.sensor = true;
  ASSERT_TRUE(world.addShape(sensor, trigger));

  std::vector<RayHit> hits;
  // Reads the hits by reference, so each call shows the latest query in the order it was reported.
  const auto bodies = [&] {
    std::vector<BodyId> ids;
    for (const RayHit& hit : hits) ids.push_back(hit.body);
    return ids;
  };
  world.overlapPointAll({0.1f, 0}, hits);
  EXPECT_EQ(bodies(), (std::vector<BodyId>{duck, tile, sensor}));
  // The tile was given no layer of its own, yet bit(0) finds it: layer 0 is the default. The duck
  // on layer 2 drops out.
  world.overlapPointAll({0.1f, 0}, hits, bit(0) | bit(7));
  EXPECT_EQ(bodies(), (std::vector<BodyId>{tile, sensor}));
  world.setEnabled(tile, false);
  world.overlapPointAll({0.1f, 0}, hits);
  EXPECT_EQ(bodies(), (std::vector<BodyId>{duck, sensor}));
  // The vector still holds two hits from the query before, so an empty result shows that each call
  // replaces the contents instead of appending.
  world.overlapPointAll({9, 9}, hits);
  EXPECT_TRUE(hits.empty());
}

// The name also becomes the suffix of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct RefusedCase {
  std::string name;
  ShapeDef shape;
};

// GoogleTest prints parameters through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }

class RefusedShapeTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedShapeTest, IsRefusedAndLeavesNothingBehind) {
  PhysicsWorld world;
  const BodyId body = world.createBody(nullptr, {}, 0, false);

  EXPECT_FALSE(world.addShape(body, GetParam().shape));

  // Most refused outlines, had they been built, would cover one of these points.
  for (const Vec2 probe : {Vec2{0, 0}, Vec2{0.5f, 0.3f}, Vec2{1, 0.2f}, Vec2{0.3f, 0.5f}}) {
    // The world holds no other shape, so a hit here could only come from the refused one.
    EXPECT_FALSE(world.overlapPoint(probe).has_value()) << probe.x << "," << probe.y;
  }
  EXPECT_TRUE(world.addShape(body, circle(0.5f))) << "the body itself must stay usable";
}

// Each entry is meant to break one rule. The nine points form a nearly regular convex outline, so
// their count alone rules them out. The star turns the same way at each corner but goes round
// twice, so checking the turns is not enough to catch it. The last two are good boxes with a bad
// layer: 31 is accepted in the first test, 32 and -1 are not.
INSTANTIATE_TEST_SUITE_P(
    BadOutlines, RefusedShapeTest,
    testing::Values(
        RefusedCase{"polygon_two_points", polygon({{0, 0}, {1, 0}})},
        RefusedCase{"polygon_nine_points",
                    polygon({{1, 0}, {0.77f, 0.64f}, {0.17f, 0.98f}, {-0.5f, 0.87f},
                             {-0.94f, 0.34f}, {-0.94f, -0.34f}, {-0.5f, -0.87f},
                             {0.17f, -0.98f}, {0.77f, -0.64f}})},
        RefusedCase{"polygon_dented", polygon({{-1, -1}, {1, -1}, {0.2f, 0}, {1, 1}, {-1, 1}})},
        RefusedCase{"polygon_bow_tie", polygon({{-1, -1}, {1, 1}, {1, -1}, {-1, 1}})},
        RefusedCase{"polygon_star",
                    polygon({{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f},
                             {-0.59f, -0.81f}})},
        RefusedCase{"polygon_collinear_run", polygon({{-1, -1}, {0, -1}, {1, -1}, {0, 1}})},
        RefusedCase{"polygon_flat", polygon({{0, 0}, {1, 0}, {2, 0}})},
        RefusedCase{"polygon_repeated_point", polygon({{-1, -1}, {1, -1}, {1, -1}, {0, 1}})},
        RefusedCase{"polygon_not_finite", polygon({{-1, -1}, {1, -1}, {NAN, 1}})},
        RefusedCase{"polygon_empty", polygon({})},
        RefusedCase{"circle_zero_radius", circle(0)},
        RefusedCase{"circle_negative_radius", circle(-1)},
        RefusedCase{"circle_not_finite", circle(INFINITY)},
        RefusedCase{"box_flat", box({2, 0})},
        RefusedCase{"box_negative", box({-2, 2})},
        RefusedCase{"capsule_flat", capsule({0, 3})},
        RefusedCase{"box_turned_by_nan", box({2, 2}, NAN)},
        RefusedCase{"layer_too_high", onLayer(box({2, 2}), 32)},
        RefusedCase{"layer_negative", onLayer(box({2, 2}), -1)}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return param.param.name; });

TEST(RefusedShapeTest, UnknownAndDestroyedBodiesTakeNoShapesAndIgnoreCalls) {
  PhysicsWorld world;
  const BodyId body = world.createBody(nullptr, {}, 0, false);
  world.destroyBody(body);

  // Three kinds of bad id: one already destroyed, zero, and one that this world has not handed
  // out.
  EXPECT_FALSE(world.addShape(body, box({2, 2})));
  EXPECT_FALSE(world.addShape(0, box({2, 2})));
  EXPECT_FALSE(world.addShape(body + 100, box({2, 2})));
  world.setTransform(body, {1, 1}, 0);
  world.setDynamic(body, true);
  world.setEnabled(body, true);
  world.destroyBody(body);
  world.destroyBody(0);
  // Stepping after the ignored calls would bring out anything they had left behind, as an event or
  // as a shape at the origin.
  world.step(0.02f);
  EXPECT_TRUE(world.events().empty());
  EXPECT_FALSE(world.overlapPoint({0, 0}).has_value());

  const BodyId next = world.createBody(nullptr, {}, 0, false);
  EXPECT_NE(next, body) << "ids are never reused, so a stale id cannot reach a new body";
}

}  // namespace

// Point tests and rays against every shape kind, with the body moved and turned so that the
// local frame really matters.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/physics_world.hpp"
#include "physics/shape_builders.hpp"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::PhysicsWorld;
using engine::physics::RayHit;

// The right angle sits on the body's origin, so the origin is a corner and not the centre. The
// long edge is the line x + y = 2, and the points run counter-clockwise.
const std::vector<Vec2> kTriangle{{0, 0}, {2, 0}, {0, 2}};

// The defaults let a case name only the shape, which then sits on an unturned body at the origin.
struct Placed {
  ShapeDef shape;
  Vec2 bodyAt{};
  float bodyAngle = 0;
};

struct PointCase {
  // Also becomes part of the test's name in GoogleTest, so it must be unique within its list and
  // use only letters, digits and underscores.
  std::string name;
  Placed placed;
  Vec2 point;
  bool inside;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of PointCase. Without it a failure would show the raw bytes of the case.
std::ostream& operator<<(std::ostream& out, const PointCase& c) { return out << c.name; }

class PointTest : public testing::TestWithParam<PointCase> {};

TEST_P(PointTest, FindsTheShapeOnlyWhereItsOutlineIs) {
  const PointCase& c = GetParam();
  PhysicsWorld world;
  // Only the address matters: it is handed over as the body's user pointer, and a hit must give
  // the same pointer back.
  int owner = 0;
  const BodyId body = world.createBody(&owner, c.placed.bodyAt, c.placed.bodyAngle, false);
  // Checked because a shape that was refused would let every "outside" case pass for the wrong
  // reason.
  ASSERT_TRUE(world.addShape(body, c.placed.shape));

  // The world is never stepped here, so a query has to see a shape as soon as it is added.
  const std::optional<RayHit> hit = world.overlapPoint(c.point);

  ASSERT_EQ(hit.has_value(), c.inside);
  if (hit) {
    EXPECT_EQ(hit->body, body);
    EXPECT_EQ(hit->user, &owner);
  }
}

// Points exactly on an outline count as inside. Several outside points lie within the shape's
// bounding box, so a box test alone would fail: (10.8, 0.8) is 1.13 from the circle's centre, and
// (1.3, 0.45) is 0.54 from the cap centre (1, 0), past its radius of 0.5. The paired "turned"
// cases check the new place and the old one: offset (2, 0) on a body at 90 degrees lands on (0,
// 2), and nothing may remain at (2, 0).
INSTANTIATE_TEST_SUITE_P(
    EachShapeKind, PointTest,
    testing::Values(
        PointCase{"circle_centre", {circle(1), {10, 0}}, {10, 0}, true},
        PointCase{"circle_near_rim", {circle(1), {10, 0}}, {10.99f, 0}, true},
        PointCase{"circle_on_rim", {circle(1), {10, 0}}, {11, 0}, true},
        PointCase{"circle_just_outside", {circle(1), {10, 0}}, {11.01f, 0}, false},
        PointCase{"circle_bounding_corner", {circle(1), {10, 0}}, {10.8f, 0.8f}, false},
        PointCase{"circle_offset_turns_with_body", {circle(0.5f, {2, 0}), {}, 90}, {0, 2}, true},
        PointCase{"circle_offset_not_unturned", {circle(0.5f, {2, 0}), {}, 90}, {2, 0}, false},
        PointCase{"box_inside_corner", {box({2, 1})}, {0.99f, 0.49f}, true},
        PointCase{"box_on_corner", {box({2, 1})}, {1, 0.5f}, true},
        PointCase{"box_past_side", {box({2, 1})}, {1.01f, 0}, false},
        PointCase{"box_past_top", {box({2, 1})}, {0, 0.51f}, false},
        PointCase{"box_turned_reaches_diagonal", {box({2, 2}, 45)}, {1.3f, 0}, true},
        PointCase{"box_turned_loses_corner", {box({2, 2}, 45)}, {0.9f, 0.9f}, false},
        PointCase{"box_offset_turns_with_body", {box({1, 1}, 0, {3, 0}), {}, 90}, {0, 3}, true},
        PointCase{"box_offset_not_unturned", {box({1, 1}, 0, {3, 0}), {}, 90}, {3, 0}, false},
        PointCase{"box_on_moved_body", {box({1, 1}), {-4, 7}}, {-4.4f, 7.4f}, true},
        PointCase{"capsule_in_cap", {capsule({3, 1})}, {1.4f, 0}, true},
        PointCase{"capsule_tip", {capsule({3, 1})}, {1.5f, 0}, true},
        PointCase{"capsule_other_cap", {capsule({3, 1})}, {-1.49f, 0}, true},
        PointCase{"capsule_side", {capsule({3, 1})}, {0, 0.5f}, true},
        PointCase{"capsule_past_side", {capsule({3, 1})}, {0, 0.51f}, false},
        PointCase{"capsule_rounded_off_corner", {capsule({3, 1})}, {1.3f, 0.45f}, false},
        PointCase{"capsule_upright_cap", {capsule({1, 3})}, {0, 1.4f}, true},
        PointCase{"capsule_upright_corner", {capsule({1, 3})}, {0.45f, 1.3f}, false},
        PointCase{"capsule_turned_cap", {capsule({3, 1}, 90)}, {0, 1.4f}, true},
        PointCase{"capsule_turned_old_cap", {capsule({3, 1}, 90)}, {1.4f, 0}, false},
        PointCase{"capsule_round", {capsule({1, 1})}, {0.35f, 0.35f}, true},
        PointCase{"capsule_round_corner", {capsule({1, 1})}, {0.45f, 0.45f}, false},
        PointCase{"triangle_inside", {polygon(kTriangle)}, {0.5f, 0.5f}, true},
        PointCase{"triangle_on_long_edge", {polygon(kTriangle)}, {1, 1}, true},
        PointCase{"triangle_past_long_edge", {polygon(kTriangle)}, {1.1f, 1.1f}, false},
        PointCase{"triangle_left_of_it", {polygon(kTriangle)}, {-0.01f, 1}, false},
        PointCase{"triangle_clockwise", {polygon({{0, 0}, {0, 2}, {2, 0}})}, {0.5f, 0.5f}, true},
        PointCase{"triangle_offset", {polygon(kTriangle, 0, {5, 0})}, {5.5f, 0.5f}, true},
        PointCase{"triangle_turned", {polygon(kTriangle, 90)}, {-0.5f, 0.5f}, true},
        PointCase{"triangle_turned_old_place", {polygon(kTriangle, 90)}, {0.5f, 0.5f}, false},
        PointCase{"octagon_inside",
                  {polygon({{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f},
                            {0, -1}, {0.7f, -0.7f}})},
                  {0.6f, 0.6f},
                  true}),
    [](const testing::TestParamInfo<PointCase>& param) { return param.param.name; });

struct RayCase {
  std::string name;
  Placed placed;
  Vec2 origin;
  // Need not have unit length: {10, 0} and {1, 0} with the same length must hit the same point.
  Vec2 direction;
  // The reach in world units, whatever the size of the direction.
  float length;
  std::optional<Vec2> expectedPoint;  // nothing: the ray must miss
};

std::ostream& operator<<(std::ostream& out, const RayCase& c) { return out << c.name; }

class RayTest : public testing::TestWithParam<RayCase> {};

TEST_P(RayTest, HitsTheNearestPointOfTheTrueOutline) {
  const RayCase& c = GetParam();
  PhysicsWorld world;
  int owner = 0;
  const BodyId body = world.createBody(&owner, c.placed.bodyAt, c.placed.bodyAngle, false);
  ASSERT_TRUE(world.addShape(body, c.placed.shape));

  const std::optional<RayHit> hit = world.raycast(c.origin, c.direction, c.length);

  ASSERT_EQ(hit.has_value(), c.expectedPoint.has_value());
  // A miss that was expected has no point or fraction left to compare.
  if (!hit) return;
  EXPECT_EQ(hit->body, body);
  EXPECT_EQ(hit->user, &owner);
  EXPECT_NEAR(hit->point.x, c.expectedPoint->x, 1e-4f);
  EXPECT_NEAR(hit->point.y, c.expectedPoint->y, 1e-4f);
  // The fraction is measured against the ray's length and not against the direction vector. From
  // (-3, 0) to (-1, 0) the ray travels 2 of 5, which gives 0.4, and a ray that starts inside a
  // shape gives 0 because it hits at its own origin.
  const float travelled = std::hypot(hit->point.x - c.origin.x, hit->point.y - c.origin.y);
  EXPECT_NEAR(hit->fraction, travelled / c.length, 1e-4f);
}

// A ray that ends exactly on the outline hits, so length 2 reaches the circle and 1.99 does not.
// For the rounded end at y = 0.45, x is 1 + sqrt(0.25 - 0.2025) = 1.21794. The bounding corner
// case stops at y = 0.46, below the box top of 0.5 but still above the cap, which at x = 1.45 is
// only about 0.22 high.
INSTANTIATE_TEST_SUITE_P(
    EachShapeKind, RayTest,
    testing::Values(
        RayCase{"circle_head_on", {circle(1)}, {-3, 0}, {1, 0}, 5, Vec2{-1, 0}},
        RayCase{"circle_long_direction", {circle(1)}, {-3, 0}, {10, 0}, 5, Vec2{-1, 0}},
        RayCase{"circle_diagonal", {circle(1)}, {-3, -3}, {1, 1}, 10, Vec2{-0.70711f, -0.70711f}},
        RayCase{"circle_reached_exactly", {circle(1)}, {-3, 0}, {1, 0}, 2, Vec2{-1, 0}},
        RayCase{"circle_falls_short", {circle(1)}, {-3, 0}, {1, 0}, 1.99f, std::nullopt},
        RayCase{"circle_passes_above", {circle(1)}, {-3, 1.01f}, {1, 0}, 6, std::nullopt},
        RayCase{"circle_points_away", {circle(1)}, {-3, 0}, {-1, 0}, 6, std::nullopt},
        RayCase{"circle_starts_inside", {circle(1)}, {0.2f, 0}, {1, 0}, 0.1f, Vec2{0.2f, 0}},
        RayCase{"circle_on_moved_body", {circle(1), {0, 4}}, {0, 0}, {0, 1}, 5, Vec2{0, 3}},
        RayCase{"box_side", {box({2, 1})}, {-3, 0}, {1, 0}, 5, Vec2{-1, 0}},
        RayCase{"box_top", {box({2, 1})}, {0, 3}, {0, -1}, 5, Vec2{0, 0.5f}},
        RayCase{"box_passes_above", {box({2, 1})}, {-3, 0.6f}, {1, 0}, 6, std::nullopt},
        RayCase{"box_turned_corner", {box({2, 2}, 45)}, {-3, 0}, {1, 0}, 5, Vec2{-1.41421f, 0}},
        RayCase{"box_offset", {box({2, 2}, 0, {4, 0})}, {0, 0}, {1, 0}, 5, Vec2{3, 0}},
        RayCase{"capsule_tip", {capsule({3, 1})}, {3, 0}, {-1, 0}, 5, Vec2{1.5f, 0}},
        RayCase{"capsule_rounded_end", {capsule({3, 1})}, {3, 0.45f}, {-1, 0}, 5,
                Vec2{1.21794f, 0.45f}},
        RayCase{"capsule_flat_side", {capsule({3, 1})}, {0, 3}, {0, -1}, 5, Vec2{0, 0.5f}},
        RayCase{"capsule_passes_above", {capsule({3, 1})}, {3, 0.6f}, {-1, 0}, 6, std::nullopt},
        RayCase{"capsule_misses_bounding_corner", {capsule({3, 1})}, {1.45f, 3}, {0, -1}, 2.54f,
                std::nullopt},
        RayCase{"capsule_turned", {capsule({3, 1}, 90)}, {0, 3}, {0, -1}, 5, Vec2{0, 1.5f}},
        RayCase{"triangle_long_edge", {polygon(kTriangle)}, {3, 3}, {-1, -1}, 10, Vec2{1, 1}},
        RayCase{"triangle_short_edge", {polygon(kTriangle)}, {-1, 0.5f}, {1, 0}, 5,
                Vec2{0, 0.5f}},
        RayCase{"triangle_from_the_right", {polygon(kTriangle)}, {3, 0.5f}, {-1, 0}, 5,
                Vec2{1.5f, 0.5f}},
        RayCase{"triangle_passes_by", {polygon(kTriangle)}, {3, 1.5f}, {0, -1}, 5,
                std::nullopt}),
    [](const testing::TestParamInfo<RayCase>& param) { return param.param.name; });

TEST(RaycastTest, AZeroDirectionOrLengthFindsNothingEvenInsideAShape) {
  struct Case {
    Vec2 direction;
    float length;
  };
  PhysicsWorld world;
  // The box surrounds the origin, so each ray below starts inside it and would hit at once if its
  // arguments were accepted.
  world.addShape(world.createBody(nullptr, {}, 0, false), box({4, 4}));
  // The control: a short valid ray does find the box, so the misses that follow come from their
  // arguments and not from an empty world.
  ASSERT_TRUE(world.raycast({0, 0}, {1, 0}, 0.1f).has_value());
  // NaN needs its own cases because every ordered comparison with it is false, so a plain "length
  // <= 0" check would let it through.
  for (const Case c : {Case{{0, 0}, 1}, Case{{1, 0}, 0}, Case{{1, 0}, -1},
                       Case{{NAN, 0}, 1}, Case{{1, 0}, NAN}}) {
    EXPECT_FALSE(world.raycast({0, 0}, c.direction, c.length).has_value())
        << c.direction.x << "," << c.direction.y << " length " << c.length;
  }
}

// One ray from each side makes the first-created body the right answer once and the second-created
// body the other time, so picking by creation order fails in one direction.
TEST(RaycastTest, TheNearestOfSeveralShapesWinsWhateverTheCreationOrder) {
  PhysicsWorld world;
  const BodyId far = world.createBody(nullptr, {6, 0}, 0, false);
  const BodyId near = world.createBody(nullptr, {3, 0}, 0, false);
  world.addShape(far, box({1, 1}));
  world.addShape(near, circle(0.5f));

  const std::optional<RayHit> rightwards = world.raycast({0, 0}, {1, 0}, 10);
  const std::optional<RayHit> leftwards = world.raycast({10, 0}, {-1, 0}, 10);

  ASSERT_TRUE(rightwards && leftwards);
  EXPECT_EQ(rightwards->body, near);
  // The circle's near side is 3 - 0.5 = 2.5; from the other end the box's side is 6 + 0.5 = 6.5.
  EXPECT_NEAR(rightwards->point.x, 2.5f, 1e-4f);
  EXPECT_EQ(leftwards->body, far);
  EXPECT_NEAR(leftwards->point.x, 6.5f, 1e-4f);
}

}  // namespace

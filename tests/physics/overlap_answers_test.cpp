// Sensor answers for circles against circles and convex outlines, checked against distances
// worked out here in double precision: pairs are drawn close to their touching line from both
// sides, on turned bodies with shapes that are themselves offset and turned, so a wrong frame,
// a wrong side of a face or a corner taken for a face shows as a wrong Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "physics/shape_builders.hpp"

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::PhysicsWorld;
using engine::physics::TriggerPhase;

struct Point {
  double x = 0, y = 0;
};

Point turn(Point p, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {std::cos(a) * p.x - std::sin(a) * p.y, std::sin(a) * p.x + std::cos(a) * p.y};
}

Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// Where a point of a shape lands: turned with the shape about its origin, moved by its offset,
// then turned and moved with the body.
Point place(Vec2 local, const ShapeDef& shape, Vec2 bodyAt, float bodyAngle) {
  const Point inShape = add(turn({local.x, local.y}, shape.angleDegrees), {shape.offset.x, shape.offset.y});
  return add(turn(inShape, bodyAngle), {bodyAt.x, bodyAt.y});
}

double distanceToSegment(Point p, Point a, Point b) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * ex), p.y - (a.y + t * ey));
}

// Zero inside the convex outline, else the distance to its nearest edge.
double distanceToOutline(Point p, const std::vector<Point>& outline) {
  bool inside = true;
  double nearest = 1e30;
  double turning = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i], b = outline[(i + 1) % outline.size()];
    const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (turning == 0) turning = side;
    if (side * turning < 0) inside = false;
    nearest = std::min(nearest, distanceToSegment(p, a, b));
  }
  return inside ? 0.0 : nearest;
}

std::vector<Vec2> outlineOf(const ShapeDef& shape) {
  if (shape.kind == ShapeKind::Polygon) return shape.points;
  const float hx = shape.size.x / 2, hy = shape.size.y / 2;
  return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
}

struct Drawn {
  ShapeDef a, b;  // a is the sensor
  Vec2 atA, atB;
  float angleA = 0, angleB = 0;
  double clearance = 0;  // distance between the shapes, negative when they overlap
};

double clearanceOf(const Drawn& d) {
  auto centre = [](const ShapeDef& s, Vec2 at, float angle) { return place({0, 0}, s, at, angle); };
  auto outline = [](const ShapeDef& s, Vec2 at, float angle) {
    std::vector<Point> points;
    for (Vec2 v : outlineOf(s)) points.push_back(place(v, s, at, angle));
    return points;
  };
  if (d.a.kind == ShapeKind::Circle && d.b.kind == ShapeKind::Circle) {
    const Point ca = centre(d.a, d.atA, d.angleA), cb = centre(d.b, d.atB, d.angleB);
    return std::hypot(ca.x - cb.x, ca.y - cb.y) - d.a.radius - d.b.radius;
  }
  if (d.a.kind == ShapeKind::Circle)
    return distanceToOutline(centre(d.a, d.atA, d.angleA), outline(d.b, d.atB, d.angleB)) - d.a.radius;
  return distanceToOutline(centre(d.b, d.atB, d.angleB), outline(d.a, d.atA, d.angleA)) - d.b.radius;
}

TEST(OverlapAnswerTest, CirclesAgainstCirclesAndOutlinesMatchTheirTrueDistance) {
  std::mt19937 random(20261225);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  int overlapping = 0, apart = 0, nearTheLine = 0;
  for (int i = 0; i < 3000; ++i) {
    auto anyShape = [&](int kind) {
      const Vec2 offset{uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)};
      switch (kind) {
        case 0: return circle(uniform(0.1f, 0.9f), offset);
        case 1: return box({uniform(0.2f, 2.0f), uniform(0.2f, 2.0f)}, uniform(-180, 180), offset);
        default: return polygon({{0, -0.6f}, {0.7f, 0}, {0, 0.6f}, {-0.7f, 0}}, uniform(-180, 180), offset);
      }
    };
    Drawn d;
    const int kindA = i % 3, kindB = kindA == 0 ? (i / 3) % 3 : 0;  // always at least one circle
    d.a = asSensor(anyShape(kindA));
    d.b = anyShape(kindB);
    d.angleA = uniform(-180, 180);
    d.angleB = uniform(-180, 180);
    d.atA = {uniform(-8, 8), uniform(-8, 8)};
    // Walk the second body along a random line until its clearance is within reach of zero,
    // so that both sides of the touching line are well represented.
    const float heading = uniform(0, 2 * std::numbers::pi_v<float>);
    const float spread = i % 2 == 0 ? 0.01f : 0.3f;
    const float wanted = uniform(-spread, spread);
    float far = 5, near = 0;
    for (int halving = 0; halving < 40; ++halving) {
      const float mid = (far + near) / 2;
      d.atB = {d.atA.x + std::cos(heading) * mid, d.atA.y + std::sin(heading) * mid};
      if (clearanceOf(d) > wanted) far = mid;
      else near = mid;
    }
    d.clearance = clearanceOf(d);
    if (std::fabs(d.clearance) < 1e-5) {
      ++nearTheLine;  // rounding decides; the general routine's answer stands there
      continue;
    }

    PhysicsWorld world;
    const BodyId other = world.createBody(nullptr, d.atB, d.angleB, false);
    ASSERT_TRUE(world.addShape(other, d.b));
    const BodyId sensor = world.createBody(nullptr, d.atA, d.angleA, false);
    ASSERT_TRUE(world.addShape(sensor, d.a));
    world.step(0.02f);
    const bool entered = !world.events().empty() && world.events()[0].phase == TriggerPhase::Enter;
    const bool expected = d.clearance < 0;
    (expected ? overlapping : apart) += 1;
    EXPECT_EQ(entered, expected) << "case " << i << ": clearance " << d.clearance << ", kinds " << kindA
                                 << "/" << kindB;
  }
  // The draw must have exercised both answers, close to the line as well as far from it.
  EXPECT_GT(overlapping, 500);
  EXPECT_GT(apart, 500);
  EXPECT_LT(nearTheLine, 100);
}

}  // namespace

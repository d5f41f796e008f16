/*
 * Builds Box2D fixtures from a collider description and refuses those that would give a degenerate
 * shape. attach checks the fields shared by the kinds, fills one fixture definition and hands it
 * to the builder for the kind. The builders check their own sizes, place the shape in the body's
 * frame through placeInBody and create the fixtures. Each refusal comes before the first
 * CreateFixture, so a false result leaves the body as it was.
 */
#include "engine/physics/shape_factory.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::physics {
namespace {

// Below this a polygon is a sliver Box2D cannot compute a centroid for.
constexpr float kMinPolygonArea = 1e-5f;

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool isPositiveSize(Vec2 size) { return isFinite(size) && size.x > 0 && size.y > 0; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise. The corners
// (0,0), (1,0), (1,1), (0,1) add 0, 1, 1 and 0, which halves to an area of 1.
float signedArea(const std::vector<Vec2>& points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    twice += cross(points[i], points[(i + 1) % points.size()]);
  }
  return twice / 2;
}

bool pointsApart(const std::vector<Vec2>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const Vec2 d = minus(points[j], points[i]);
      if (d.x * d.x + d.y * d.y <= b2_linearSlop * b2_linearSlop) return false;
    }
  }
  return true;
}

// With `turn` = +1 for counter-clockwise and -1 for clockwise outlines.
bool everyPointInsideEveryEdge(const std::vector<Vec2>& points, float turn) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 from = points[i];
    const Vec2 edge = minus(points[(i + 1) % n], from);
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || j == (i + 1) % n) continue;
      // Multiplying by `turn` makes the inner side positive for either winding; zero means the
      // point lies on the edge's line and is refused too.
      if (turn * cross(edge, minus(points[j], from)) <= 0) return false;
    }
  }
  return true;
}

// Turns about the shape's own origin first and then shifts, so the offset itself is not rotated:
// local (1,0) at 90 degrees with offset (2,0) lands on (2,1).
b2Vec2 placeInBody(const ShapeDef& shape, Vec2 local) {
  const b2Rot turn(toRadians(shape.angleDegrees));
  return b2Mul(turn, b2Vec2(local.x, local.y)) + b2Vec2(shape.offset.x, shape.offset.y);
}

}  // namespace

bool ShapeFactory::attach(b2Body& body, const ShapeDef& shape, FixtureTag tag) {
  if (shape.layer < 0 || shape.layer > 31) return false;
  if (!isFinite(shape.offset) || !std::isfinite(shape.angleDegrees)) return false;
  b2FixtureDef base;
  base.density = 1.0f;
  base.friction = 0.0f;
  base.isSensor = shape.sensor || shape.queryOnly;
  if (shape.queryOnly) base.filter.maskBits = 0;  // never in contact with anything
  base.userData.pointer = packFixtureTag(tag);
  switch (shape.kind) {
    case ShapeKind::Circle: return attachCircle(body, shape, base);
    case ShapeKind::Box: return attachBox(body, shape, base);
    case ShapeKind::Capsule: return attachCapsule(body, shape, base);
    case ShapeKind::Polygon: return attachPolygon(body, shape, base);
  }
  return false;
}

bool ShapeFactory::isConvexOutline(const std::vector<Vec2>& points) {
  // The upper limit also keeps attachPolygon's fixed array from being overrun.
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    return false;
  }
  if (!std::all_of(points.begin(), points.end(), isFinite)) return false;
  const float area = signedArea(points);
  if (std::fabs(area) < kMinPolygonArea) return false;
  return pointsApart(points) && everyPointInsideEveryEdge(points, area > 0 ? 1.0f : -1.0f);
}

bool ShapeFactory::attachCircle(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base) {
  // The finite test is needed beside the sign test, because NaN compares false with `<= 0` and
  // would pass.
  if (!std::isfinite(shape.radius) || shape.radius <= 0) return false;
  b2CircleShape circle;
  circle.m_radius = shape.radius;
  circle.m_p = placeInBody(shape, {});
  // The shared definition is copied because each builder points it at a shape on its own stack;
  // CreateFixture clones that shape, so the local may die afterwards.
  b2FixtureDef def = base;
  def.shape = &circle;
  body.CreateFixture(&def);
  return true;
}

bool ShapeFactory::attachBox(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base) {
  if (!isPositiveSize(shape.size)) return false;
  b2PolygonShape box;
  box.SetAsBox(shape.size.x / 2, shape.size.y / 2, placeInBody(shape, {}),
               toRadians(shape.angleDegrees));
  b2FixtureDef def = base;
  def.shape = &box;
  body.CreateFixture(&def);
  return true;
}

bool ShapeFactory::attachCapsule(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base) {
  if (!isPositiveSize(shape.size)) return false;
  const bool alongX = shape.size.x >= shape.size.y;
  const float radius = std::min(shape.size.x, shape.size.y) / 2;
  // Half the distance between the cap centres. A size of 4 by 2 gives radius 1 and halfSpine 1:
  // caps at x = -1 and 1 reach out to -2 and 2, and the middle box fills -1 to 1.
  const float halfSpine = std::max(shape.size.x, shape.size.y) / 2 - radius;
  b2FixtureDef def = base;

  b2CircleShape cap;
  cap.m_radius = radius;
  def.shape = &cap;
  // Without this case a square size would ask for a middle box with no length.
  if (halfSpine < b2_linearSlop) {  // a round capsule is a circle
    cap.m_p = placeInBody(shape, {});
    body.CreateFixture(&def);
    return true;
  }
  const Vec2 spineEnd = alongX ? Vec2{halfSpine, 0} : Vec2{0, halfSpine};
  cap.m_p = placeInBody(shape, spineEnd);
  body.CreateFixture(&def);
  // The same circle is moved and used again; the first fixture already has its own clone.
  cap.m_p = placeInBody(shape, {-spineEnd.x, -spineEnd.y});
  body.CreateFixture(&def);

  b2PolygonShape middle;
  middle.SetAsBox(alongX ? halfSpine : radius, alongX ? radius : halfSpine,
                  placeInBody(shape, {}), toRadians(shape.angleDegrees));
  def.shape = &middle;
  body.CreateFixture(&def);
  return true;
}

bool ShapeFactory::attachPolygon(b2Body& body, const ShapeDef& shape, const b2FixtureDef& base) {
  if (!isConvexOutline(shape.points)) return false;
  std::array<b2Vec2, b2_maxPolygonVertices> placed{};
  for (std::size_t i = 0; i < shape.points.size(); ++i) {
    placed[i] = placeInBody(shape, shape.points[i]);
  }
  const auto count = static_cast<int32>(shape.points.size());
  b2PolygonShape polygon;
  polygon.Set(placed.data(), count);
  // Set builds a convex hull and may weld close points, and rounding during placement can draw
  // points together after isConvexOutline has passed them. Comparing the counts catches a lost
  // corner before any fixture exists.
  if (polygon.m_count != count) return false;  // Box2D would have changed the outline
  b2FixtureDef def = base;
  def.shape = &polygon;
  body.CreateFixture(&def);
  return true;
}

}  // namespace engine::physics

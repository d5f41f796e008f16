#include "engine/physics/shape_overlap.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

// Circles and convex outlines are all the farm is made of, and a walker tests a dozen of them a
// step. Their distance has a closed form, far cheaper than the general distance routine. Only
// answers well clear of the touching line are taken from it: rounding in either computation is
// a few millionths of a unit at island sizes, so inside this band the general routine decides
// and every answer stays exactly the one it would give.
constexpr float kUndecidedBand = 1e-3f;

enum class Verdict { Apart, Overlap, Undecided };

// Each verdict also gives how far clear of the band the pair stands (`clearance`): the distance
// between outlines and the depth of a centre inside an outline only change as fast as the
// shapes move, so a move shorter than that cannot reach the band.
Verdict compare(float distance, float reach, float& clearance) {
  if (distance > reach + kUndecidedBand) {
    clearance = distance - (reach + kUndecidedBand);
    return Verdict::Apart;
  }
  if (distance < reach - kUndecidedBand) {
    clearance = (reach - kUndecidedBand) - distance;
    return Verdict::Overlap;
  }
  return Verdict::Undecided;
}

b2Vec2 circleCentre(const b2Fixture& fixture, const b2Transform& at) {
  const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
  return b2Mul(at, circle.m_p);
}

Verdict circleAndCircle(const b2Fixture& a, const b2Transform& atA, const b2Fixture& b, const b2Transform& atB,
                        float& clearance) {
  const float reach = a.GetShape()->m_radius + b.GetShape()->m_radius;
  return compare(b2Distance(circleCentre(a, atA), circleCentre(b, atB)), reach, clearance);
}

float squaredDistanceToSegment(b2Vec2 point, b2Vec2 from, b2Vec2 to) {
  const b2Vec2 edge = to - from;
  const b2Vec2 offset = point - from;
  const float along = b2Dot(offset, edge);
  if (along <= 0) return b2Dot(offset, offset);
  const float length2 = b2Dot(edge, edge);
  if (along >= length2) {
    const b2Vec2 past = point - to;
    return b2Dot(past, past);
  }
  const b2Vec2 foot = from + (along / length2) * edge;
  const b2Vec2 away = point - foot;
  return b2Dot(away, away);
}

Verdict circleAndPolygon(const b2Fixture& circleFixture, const b2Transform& circleAt, const b2Fixture& polygonFixture,
                         const b2Transform& polygonAt, float& clearance) {
  const float radius = circleFixture.GetShape()->m_radius;
  if (radius <= 2 * kUndecidedBand) return Verdict::Undecided;
  const auto& polygon = static_cast<const b2PolygonShape&>(*polygonFixture.GetShape());
  // The centre in the outline's own frame, where its vertices and normals are stored.
  const b2Vec2 centre = b2MulT(polygonAt, circleCentre(circleFixture, circleAt));
  std::array<float, b2_maxPolygonVertices> separations{};
  float separation = -b2_maxFloat;
  for (int32 i = 0; i < polygon.m_count; ++i) {
    separations[static_cast<std::size_t>(i)] = b2Dot(polygon.m_normals[i], centre - polygon.m_vertices[i]);
    separation = std::max(separation, separations[static_cast<std::size_t>(i)]);
  }
  // The distance to a convex outline is at least the largest face separation; a centre behind
  // every face is inside, at distance nought.
  // The largest face separation is also the signed distance of a centre inside, and it changes
  // no faster than the centre moves.
  if (separation > radius + kUndecidedBand) {
    clearance = separation - (radius + kUndecidedBand);
    return Verdict::Apart;
  }
  if (separation < -kUndecidedBand) {
    clearance = -kUndecidedBand - separation;
    return Verdict::Overlap;
  }
  if (separation <= kUndecidedBand) return Verdict::Undecided;  // on the outline itself
  // From outside, the nearest point of the outline lies on an edge the centre is in front of:
  // only those edges are measured.
  float nearest2 = b2_maxFloat;
  for (int32 i = 0; i < polygon.m_count; ++i) {
    if (separations[static_cast<std::size_t>(i)] <= 0) continue;
    const b2Vec2 to = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0];
    nearest2 = std::min(nearest2, squaredDistanceToSegment(centre, polygon.m_vertices[i], to));
  }
  const float outer = radius + kUndecidedBand, inner = radius - kUndecidedBand;
  if (nearest2 > outer * outer) {
    clearance = std::sqrt(nearest2) - outer;
    return Verdict::Apart;
  }
  if (nearest2 < inner * inner) {
    clearance = inner - std::sqrt(nearest2);
    return Verdict::Overlap;
  }
  return Verdict::Undecided;
}

Verdict closedForm(const b2Fixture& a, const b2Transform& atA, const b2Fixture& b, const b2Transform& atB,
                   float& clearance) {
  const b2Shape::Type ta = a.GetShape()->GetType();
  const b2Shape::Type tb = b.GetShape()->GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) return circleAndCircle(a, atA, b, atB, clearance);
  if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) return circleAndPolygon(a, atA, b, atB, clearance);
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) return circleAndPolygon(b, atB, a, atA, clearance);
  return Verdict::Undecided;
}

void setProxy(b2DistanceProxy& proxy, const b2Shape& shape) {
  proxy.Set(&shape, 0);
  proxy.m_radius = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

}  // namespace

bool fixturesOverlap(b2Fixture& a, const b2Transform& atA, b2Fixture& b, const b2Transform& atB, float& clearance) {
  clearance = 0;
  switch (closedForm(a, atA, b, atB, clearance)) {
    case Verdict::Apart: return false;
    case Verdict::Overlap: return true;
    case Verdict::Undecided: break;
  }
  clearance = 0;
  return generalOverlap(a, atA, b, atB);
}

bool generalOverlap(b2Fixture& a, const b2Transform& atA, b2Fixture& b, const b2Transform& atB) {
  b2DistanceInput input;
  setProxy(input.proxyA, *a.GetShape());
  setProxy(input.proxyB, *b.GetShape());
  input.transformA = atA;
  input.transformB = atB;
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 10.0f * b2_epsilon;
}

}  // namespace engine::physics

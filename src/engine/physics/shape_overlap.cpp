#include "engine/physics/shape_overlap.hpp"

#include <box2d/b2_distance.h>

namespace engine::physics {
namespace {

void setProxy(b2DistanceProxy& proxy, const b2Shape& shape) {
  proxy.Set(&shape, 0);
  proxy.m_radius = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

}  // namespace

bool fixturesOverlap(b2Fixture& a, b2Fixture& b) {
  b2DistanceInput input;
  setProxy(input.proxyA, *a.GetShape());
  setProxy(input.proxyB, *b.GetShape());
  input.transformA = a.GetBody()->GetTransform();
  input.transformB = b.GetBody()->GetTransform();
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 10.0f * b2_epsilon;
}

}  // namespace engine::physics

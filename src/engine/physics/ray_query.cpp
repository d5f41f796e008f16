#include "engine/physics/ray_query.hpp"

#include "engine/physics/fixture_tag.hpp"

namespace engine::physics {

RayQuery::RayQuery(LayerMask layers, const Placements& placements) : placements_(placements), layers_(layers) {}

b2Fixture* RayQuery::run(const b2World& world, b2Vec2 from, b2Vec2 to) {
  world.RayCast(this, from, to);
  // The bodies Box2D has elsewhere, tested as its ray callback tests a shape: the fraction does
  // not depend on how far the ray was cut short, and the point is found from it the same way.
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  placements_.forEachHeld([&](BodyId, const b2Body& body) {
    if (!body.IsEnabled()) return;  // a dark body is not in the tree either
    const b2Transform& at = placements_.transformOf(const_cast<b2Body&>(body));
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2RayCastOutput output;
      if (!fixture->GetShape()->RayCast(&output, input, at, 0)) continue;
      const float fraction = output.fraction;
      const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
      consider(const_cast<b2Fixture&>(*fixture), point, fraction);
    }
  });
  return best_;
}

float RayQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/,
                              float fraction) {
  if (!onLayers(*fixture, layers_)) return -1.0f;  // look through it
  // A body placed since Box2D last heard stands elsewhere in its tree: it is looked at apart.
  if (placements_.held(bodyIdOf(*fixture))) return -1.0f;
  consider(*fixture, point, fraction);
  return fraction_;  // only nearer hits matter from here on
}

void RayQuery::consider(b2Fixture& fixture, const b2Vec2& point, float fraction) {
  if (!onLayers(fixture, layers_)) return;
  const std::uint64_t rank = creationRank(fixture);
  const bool nearer = best_ == nullptr || fraction < fraction_;
  const bool asNearButEarlier = fraction == fraction_ && rank < bestRank_;
  if (nearer || asNearButEarlier) {
    best_ = &fixture;
    bestRank_ = rank;
    point_ = point;
    fraction_ = fraction;
  }
}

}  // namespace engine::physics

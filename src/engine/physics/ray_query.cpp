#include "engine/physics/ray_query.hpp"

#include "engine/physics/fixture_tag.hpp"

namespace engine::physics {

RayQuery::RayQuery(LayerMask layers) : layers_(layers) {}

b2Fixture* RayQuery::run(const b2World& world, b2Vec2 from, b2Vec2 to) {
  world.RayCast(this, from, to);
  return best_;
}

float RayQuery::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/,
                              float fraction) {
  if (!onLayers(*fixture, layers_)) return -1.0f;  // look through it
  const std::uint64_t rank = creationRank(*fixture);
  const bool nearer = best_ == nullptr || fraction < fraction_;
  const bool asNearButEarlier = fraction == fraction_ && rank < bestRank_;
  if (nearer || asNearButEarlier) {
    best_ = fixture;
    bestRank_ = rank;
    point_ = point;
    fraction_ = fraction;
  }
  return fraction_;  // only nearer hits matter from here on
}

}  // namespace engine::physics

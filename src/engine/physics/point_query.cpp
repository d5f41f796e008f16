#include "engine/physics/point_query.hpp"

#include "engine/physics/fixture_tag.hpp"

namespace engine::physics {

PointQuery::PointQuery(Vec2 point, LayerMask layers) : point_(point.x, point.y), layers_(layers) {}

b2Fixture* PointQuery::run(const b2World& world) {
  b2AABB box;
  box.lowerBound = point_;
  box.upperBound = point_;
  world.QueryAABB(this, box);
  return best_;
}

bool PointQuery::ReportFixture(b2Fixture* fixture) {
  if (!onLayers(*fixture, layers_) || !fixture->TestPoint(point_)) return true;
  const std::uint64_t rank = creationRank(*fixture);
  if (rank < bestRank_) {
    bestRank_ = rank;
    best_ = fixture;
  }
  return true;
}

}  // namespace engine::physics

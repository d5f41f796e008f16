#include "engine/physics/point_query.hpp"

#include <algorithm>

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

void PointQuery::collect(const b2World& world, std::vector<b2Fixture*>& out) {
  all_ = &out;
  run(world);
  all_ = nullptr;
  std::sort(out.begin(), out.end(),
            [](b2Fixture* a, b2Fixture* b) { return creationRank(*a) < creationRank(*b); });
}

bool PointQuery::ReportFixture(b2Fixture* fixture) {
  if (!onLayers(*fixture, layers_) || !fixture->TestPoint(point_)) return true;
  if (all_ != nullptr) all_->push_back(fixture);
  const std::uint64_t rank = creationRank(*fixture);
  if (rank < bestRank_) {
    bestRank_ = rank;
    best_ = fixture;
  }
  return true;
}

}  // namespace engine::physics

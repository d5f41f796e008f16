/*
 * Looks for a point in two passes, first the fixtures Box2D's tree reports, then those of bodies
 * with held placements; both feed consider(), which keeps the lowest creation rank and, during
 * collect(), lists each match.
 */
#include "engine/physics/point_query.hpp"

#include <algorithm>

#include "engine/physics/fixture_tag.hpp"

namespace engine::physics {

PointQuery::PointQuery(Vec2 point, LayerMask layers, const Placements& placements)
    : placements_(placements), point_(point.x, point.y), layers_(layers) {}

b2Fixture* PointQuery::run(const b2World& world) {
  b2AABB box;
  box.lowerBound = point_;
  box.upperBound = point_;
  // The zero-size box only narrows the candidates by their bounds; consider() tests the real
  // outline.
  world.QueryAABB(this, box);
  placements_.forEachHeld([&](BodyId, const b2Body& body) {
    if (!body.IsEnabled()) return;  // a dark body is not in the tree either
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
      consider(const_cast<b2Fixture&>(*fixture));
  });
  return best_;
}

void PointQuery::collect(const b2World& world, std::vector<b2Fixture*>& out) {
  all_ = &out;
  run(world);
  all_ = nullptr;
  // Matches arrive in tree order with held bodies last, so creation order has to be restored here.
  std::sort(out.begin(), out.end(),
            [](b2Fixture* a, b2Fixture* b) { return creationRank(*a) < creationRank(*b); });
}

bool PointQuery::ReportFixture(b2Fixture* fixture) {
  // A body placed since Box2D last heard stands elsewhere in its tree: it is looked at apart.
  if (!placements_.held(bodyIdOf(*fixture))) consider(*fixture);
  // True keeps the search going, since the first match need not be the earliest created.
  return true;
}

void PointQuery::consider(b2Fixture& fixture) {
  if (!onLayers(fixture, layers_)) return;
  if (!fixture.GetShape()->TestPoint(placements_.transformOf(*fixture.GetBody()), point_)) return;
  if (all_ != nullptr) all_->push_back(&fixture);
  const std::uint64_t rank = creationRank(fixture);
  // Ranks arriving as 7, 3, 5 leave 3.
  if (rank < bestRank_) {
    bestRank_ = rank;
    best_ = &fixture;
  }
}

}  // namespace engine::physics

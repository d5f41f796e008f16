#include "engine/physics/neighbourhood.hpp"

#include <algorithm>

#include "engine/physics/fixture_tag.hpp"

namespace engine::physics {
namespace {

// How far the box reaches past the sensor's own bounds. Wider boxes last longer but list more
// bodies; a listed body far off costs little, as its answer holds for a long walk. Half a unit
// is about fifty steps of a duck's walk.
constexpr float kReachMargin = 0.5f;

class Gatherer final : public b2QueryCallback {
 public:
  Gatherer(std::vector<BodyId>& out, BodyId self, const Placements& placements)
      : out_(out), self_(self), placements_(placements) {}
  bool ReportFixture(b2Fixture* fixture) override {
    const BodyId id = bodyIdOf(*fixture);
    // A body whose placement Box2D has not heard of yet stands elsewhere in its tree.
    if (id == self_ || placements_.held(id)) return true;
    if (std::find(out_.begin(), out_.end(), id) == out_.end()) out_.push_back(id);
    return true;
  }

 private:
  std::vector<BodyId>& out_;
  BodyId self_;
  const Placements& placements_;
};

}  // namespace

void Neighbourhood::gather(const b2World& world, const Placements& placements, const b2AABB& bounds, BodyId self,
                           std::uint64_t pass) {
  const b2Vec2 margin(kReachMargin, kReachMargin);
  reach_.lowerBound = bounds.lowerBound - margin;
  reach_.upperBound = bounds.upperBound + margin;
  self_ = self;
  bodies_.clear();
  Gatherer gatherer(bodies_, self, placements);
  world.QueryAABB(&gatherer, reach_);
  // The bodies placed since Box2D last heard of placements, where they stand now.
  placements.forEachHeld([&](BodyId id, const b2Body& body) {
    if (id == self) return;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // (Box2D hands out a body's user data only through a non-const body.)
      if (b2TestOverlap(reach_, placements.boundsOf(const_cast<b2Fixture&>(*fixture)))) {
        if (!listed(id)) bodies_.push_back(id);
        return;
      }
    }
  });
  answers_.assign(bodies_.size(), Answer{});
  disturbed_ = true;
  keptAt_ = pass;
}

}  // namespace engine::physics

#pragma once
// Finds the earliest-created fixture on the given layers that contains a point.
#include <box2d/box2d.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/placements.hpp"

namespace engine::physics {

class PointQuery final : public b2QueryCallback {
 public:
  // Bodies whose placement Box2D has not heard of yet are looked at where they stand now.
  PointQuery(Vec2 point, LayerMask layers, const Placements& placements);

  b2Fixture* run(const b2World& world);  // nullptr when no shape contains the point
  // Every containing fixture, in creation order, appended to `out`.
  void collect(const b2World& world, std::vector<b2Fixture*>& out);
  bool ReportFixture(b2Fixture* fixture) override;

 private:
  void consider(b2Fixture& fixture);

  const Placements& placements_;
  b2Vec2 point_;
  LayerMask layers_;
  std::vector<b2Fixture*>* all_ = nullptr;
  b2Fixture* best_ = nullptr;
  std::uint64_t bestRank_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine::physics

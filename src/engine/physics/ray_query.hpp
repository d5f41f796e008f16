#pragma once
// Finds the nearest fixture on the given layers along a segment; equally near fixtures go to the
// earliest created.
#include <box2d/box2d.h>

#include <cstdint>
#include <limits>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/placements.hpp"

namespace engine::physics {

class RayQuery final : public b2RayCastCallback {
 public:
  // Bodies whose placement Box2D has not heard of yet are looked at where they stand now.
  RayQuery(LayerMask layers, const Placements& placements);

  // nullptr when the segment hits nothing; otherwise point() and fraction() describe the hit.
  b2Fixture* run(const b2World& world, b2Vec2 from, b2Vec2 to);
  b2Vec2 point() const { return point_; }
  float fraction() const { return fraction_; }

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override;

 private:
  void consider(b2Fixture& fixture, const b2Vec2& point, float fraction);

  const Placements& placements_;
  LayerMask layers_;
  b2Fixture* best_ = nullptr;
  std::uint64_t bestRank_ = std::numeric_limits<std::uint64_t>::max();
  b2Vec2 point_{0, 0};
  float fraction_ = 1;
};

}  // namespace engine::physics

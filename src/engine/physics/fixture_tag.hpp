#pragma once
// What the world remembers about each Box2D fixture, packed into the fixture's and body's user
// data so that a query callback can tell body, shape and layer without a side table.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/physics_world.hpp"

namespace engine::physics {

struct FixtureTag {
  std::uint32_t shapeOrder = 0;  // position of the shape among its body's shapes
  int layer = 0;                 // 0..31
  bool queryOnly = false;        // answers point and ray queries, takes part in no overlap
};

inline std::uintptr_t packFixtureTag(FixtureTag tag) {
  return (static_cast<std::uintptr_t>(tag.shapeOrder) << 6) |
         (static_cast<std::uintptr_t>(tag.queryOnly ? 1 : 0) << 5) |
         static_cast<std::uintptr_t>(tag.layer);
}

inline FixtureTag fixtureTagOf(b2Fixture& fixture) {
  const std::uintptr_t packed = fixture.GetUserData().pointer;
  return FixtureTag{static_cast<std::uint32_t>(packed >> 6), static_cast<int>(packed & 31u),
                    ((packed >> 5) & 1u) != 0};
}

// A sensor shape that looks for overlaps (a query-only shape never does).
inline bool seeksOverlaps(b2Fixture& fixture) {
  return fixture.IsSensor() && !fixtureTagOf(fixture).queryOnly;
}

inline BodyId bodyIdOf(b2Fixture& fixture) {
  return static_cast<BodyId>(fixture.GetBody()->GetUserData().pointer);
}

inline bool onLayers(b2Fixture& fixture, LayerMask layers) {
  return ((layers >> fixtureTagOf(fixture).layer) & 1u) != 0;
}

// Orders fixtures by body creation, then by the order shapes were added: the tie-break of every
// query, so that answers never depend on the broad phase's tree layout.
inline std::uint64_t creationRank(b2Fixture& fixture) {
  return (static_cast<std::uint64_t>(bodyIdOf(fixture)) << 32) | fixtureTagOf(fixture).shapeOrder;
}

}  // namespace engine::physics

#pragma once
// A world described as a list of pieces, so a case can build the same bodies again from nothing
// and compare what that fresh world reports with what the world it keeps stepping reports.
#include <set>
#include <tuple>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace physics_test {

struct Piece {
  engine::physics::Vec2 at;
  float angle = 0;
  bool enabled = true;
  std::vector<engine::physics::ShapeDef> shapes;
  bool dynamic = false;
  bool destroyed = false;
};

using Pairs = std::set<std::tuple<engine::physics::BodyId, engine::physics::BodyId>>;

// The (sensor, other) pairs that overlap after the last step; `enteredOnly` keeps only those
// that began on it, which in a world's first step are all of them.
inline Pairs overlapsOf(const engine::physics::PhysicsWorld& world, bool enteredOnly) {
  using engine::physics::TriggerPhase;
  Pairs pairs;
  for (const engine::physics::TriggerEvent& event : world.events()) {
    if (event.phase == TriggerPhase::Exit) continue;
    if (enteredOnly && event.phase != TriggerPhase::Enter) continue;
    pairs.insert({event.sensorBody, event.otherBody});
  }
  return pairs;
}

// One body per piece, in order; a destroyed piece still takes its id, so later ids line up.
inline void build(engine::physics::PhysicsWorld& world, const std::vector<Piece>& pieces) {
  for (const Piece& piece : pieces) {
    const engine::physics::BodyId body = world.createBody(nullptr, piece.at, piece.angle, piece.dynamic);
    for (const engine::physics::ShapeDef& shape : piece.shapes) world.addShape(body, shape);
    world.setEnabled(body, piece.enabled);
    if (piece.destroyed) world.destroyBody(body);
  }
}

}  // namespace physics_test

#include "field/touch/field_picker.hpp"

#include <array>
#include <cstddef>

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {
namespace {

// More colliders than this never stack under one point on the farm.
constexpr std::size_t kMostStacked = 32;

bool inFront(const engine::GameObject& candidate, const engine::GameObject& best) {
  return candidate.position().z <= best.position().z;
}

}  // namespace

engine::GameObject* pickFieldObject(engine::Scene& scene, engine::Vec2 point) {
  // The physics query answers with one collider at a time, the oldest first. Each one found is
  // hidden from the next query and shown again before we return, all between two fixed steps,
  // so trigger overlaps never see the difference.
  engine::PhysicsScene& physics = scene.physics();
  std::array<engine::Collider*, kMostStacked> found{};
  std::size_t count = 0;
  engine::GameObject* best = nullptr;
  while (count < found.size()) {
    const auto hit = physics.overlapPoint(point);
    if (!hit || hit->collider == nullptr || hit->collider->bodyId() == 0) break;
    found[count++] = hit->collider;
    physics.world().setEnabled(hit->collider->bodyId(), false);
    if (best == nullptr || inFront(*hit->gameObject, *best)) best = hit->gameObject;
  }
  for (std::size_t i = 0; i < count; ++i) physics.world().setEnabled(found[i]->bodyId(), true);
  return best;
}

}  // namespace game

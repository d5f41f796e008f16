#include "field/touch/field_picker.hpp"

#include <array>
#include <cstddef>

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {
namespace {

// More colliders than this never stack under one point on the farm.
constexpr std::size_t kMostStacked = 32;

// How an object is drawn: its own renderer (a duck keeps its order on a hidden one), else the
// frontmost of its direct children's (a building draws its parts).
struct DrawKey {
  bool drawn = false;
  int layer = 0;
  int order = 0;
  float depth = 0;
};

void takeFrontmost(DrawKey& key, const engine::SpriteRenderer& sprite) {
  if (key.drawn && (sprite.sortingLayer < key.layer ||
                    (sprite.sortingLayer == key.layer && sprite.sortingOrder <= key.order)))
    return;
  key.drawn = true;
  key.layer = sprite.sortingLayer;
  key.order = sprite.sortingOrder;
}

DrawKey drawKeyOf(const engine::GameObject& object) {
  DrawKey key;
  key.depth = object.position().z;
  if (const auto* own = object.getComponent<engine::SpriteRenderer>()) {
    takeFrontmost(key, *own);
    return key;
  }
  for (const engine::GameObject* child : object.children())
    if (const auto* sprite = child->getComponent<engine::SpriteRenderer>()) takeFrontmost(key, *sprite);
  return key;
}

// Later candidates win ties: the query hands them over oldest first.
bool inFront(const DrawKey& candidate, const DrawKey& best) {
  if (candidate.drawn != best.drawn) return candidate.drawn;
  if (candidate.drawn) {
    if (candidate.layer != best.layer) return candidate.layer > best.layer;
    if (candidate.order != best.order) return candidate.order > best.order;
  }
  return candidate.depth <= best.depth;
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
  DrawKey bestKey;
  while (count < found.size()) {
    const auto hit = physics.overlapPoint(point);
    if (!hit || hit->collider == nullptr || hit->collider->bodyId() == 0) break;
    found[count++] = hit->collider;
    physics.world().setEnabled(hit->collider->bodyId(), false);
    const DrawKey key = drawKeyOf(*hit->gameObject);
    if (best == nullptr || inFront(key, bestKey)) {
      best = hit->gameObject;
      bestKey = key;
    }
  }
  for (std::size_t i = 0; i < count; ++i) physics.world().setEnabled(found[i]->bodyId(), true);
  return best;
}

}  // namespace game

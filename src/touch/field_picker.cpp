#include "touch/field_picker.hpp"

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {
namespace {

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
  engine::GameObject* best = nullptr;
  DrawKey bestKey;
  for (const engine::ColliderHit& hit : scene.physics().overlapPointAll(point)) {
    const DrawKey key = drawKeyOf(*hit.gameObject);
    if (best == nullptr || inFront(key, bestKey)) {
      best = hit.gameObject;
      bestKey = key;
    }
  }
  return best;
}

}  // namespace game

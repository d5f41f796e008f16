/*
 * Turns an object name into the window point a finger should touch. A depth-first search from the
 * scene's roots finds the object; its point then comes from the UI if it has a frame there,
 * otherwise from a world-space centre projected to the screen. Nothing is kept between calls, so
 * each lookup sees the scene as it stands.
 */
#include "app/named_target.hpp"

#include "engine/collision/collider.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/view/camera.hpp"

namespace app {

namespace {

engine::GameObject* findIn(engine::GameObject& object, std::string_view name) {
  // A hidden object hides its whole tree, so nothing below it can be the one.
  if (!object.activeInHierarchy() || object.isDestroyed()) return nullptr;
  // Parents are tested before their children, so when a panel and its own child share a name the
  // panel wins.
  if (object.name() == name) return &object;
  for (engine::GameObject* child : object.children())
    if (engine::GameObject* found = findIn(*child, name)) return found;
  return nullptr;
}

// The middle of the shape in the object's own units, before its transform.
engine::Vec2 localCentreOf(const engine::Collider& collider) {
  // An empty polygon takes this path too, which keeps the average below from dividing by zero.
  if (collider.shape != engine::ColliderShape::Polygon || collider.points.empty()) return collider.offset;
  engine::Vec2 sum{};
  for (engine::Vec2 p : collider.points) sum = sum + p;
  const float n = static_cast<float>(collider.points.size());
  // The average of the corners is added to the offset: offset (1, 0) with corners (0, 0), (2, 0),
  // (2, 2) and (0, 2) gives (2, 1).
  return {collider.offset.x + sum.x / n, collider.offset.y + sum.y / n};
}

engine::Vec3 worldCentreOf(const engine::GameObject& object) {
  std::vector<engine::Collider*> colliders;
  object.getComponents(colliders);
  for (const engine::Collider* collider : colliders) {
    // The first enabled collider decides alone; later ones are not averaged in.
    if (!collider->enabled()) continue;
    const engine::Vec2 local = localCentreOf(*collider);
    return object.transformPoint({local.x, local.y, 0});
  }
  std::vector<engine::SpriteRenderer*> sprites;
  object.getComponents(sprites);
  for (const engine::SpriteRenderer* sprite : sprites) {
    if (!sprite->enabled()) continue;
    const engine::RectF rect = sprite->toDraw().rect;
    return {rect.cx, rect.cy, object.position().z};
  }
  return object.position();
}

}  // namespace

engine::GameObject* findActiveNamed(const engine::Scene& scene, std::string_view name) {
  for (engine::GameObject* root : scene.roots())
    if (engine::GameObject* found = findIn(*root, name)) return found;
  return nullptr;
}

engine::Vec2 screenTargetOf(const engine::GameObject& object) {
  engine::Scene& scene = object.scene();
  engine::UiFrame frame;
  if (scene.ui().frameOf(object, frame)) return scene.ui().screenCentreOf(object);
  const engine::Vec3 world = worldCentreOf(object);
  if (const engine::Camera* camera = scene.mainCamera()) return camera->worldToScreen(world);
  // No camera: the field view's default, as the draw pass uses.
  const engine::Backend& backend = scene.game().backend();
  return engine::worldToScreen(world, {0, 0}, 5, static_cast<float>(backend.screenWidth()),
                               static_cast<float>(backend.screenHeight()));
}

std::optional<engine::Vec2> locateNamed(const engine::Scene* scene, std::string_view name) {
  if (!scene) return std::nullopt;
  const engine::GameObject* object = findActiveNamed(*scene, name);
  if (!object) return std::nullopt;
  return screenTargetOf(*object);
}

NameLookup nameLookupFor(engine::Game& game) {
  // The game is captured by reference, so it must outlive the lookup. The scene is fetched on each
  // call, so a lookup set once follows scene changes.
  return [&game](std::string_view name) { return locateNamed(game.activeScene(), name); };
}

}  // namespace app

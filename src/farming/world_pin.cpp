#include "farming/world_pin.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"

namespace game {

void WorldPin::place(engine::Vec3 point) {
  world = point;
  follow();
}

void WorldPin::update(float) { follow(); }

void WorldPin::follow() {
  const engine::Camera* camera = scene().mainCamera();
  if (camera == nullptr) return;
  // The panel's root is stretched over the whole canvas, so canvas points are local positions.
  const engine::Vec2 canvasPoint = scene().ui().screenToCanvas(camera->worldToScreen(world));
  gameObject().setLocalPosition({canvasPoint.x, canvasPoint.y, 0});
}

}  // namespace game

/*
 * Turns touches into panning and zooming of a camera. Each frame drag runs OnDrag, which acts on
 * exactly one finger, then CheckTouch, which acts on two. They share isDrag: a pinch raises it,
 * which blocks panning, and a frame without touches lowers it.
 */
#include "field/camera_drag.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"

namespace game {
namespace {

bool moved(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Moved; }

bool lifted(const engine::Touch& touch) {
  return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

float distance(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void drag::start() {
  camera_ = scene().mainCamera();
  if (camera_ != nullptr) cam = &camera_->gameObject();
}

void drag::update(float dt) {
  OnDrag();
  CheckTouch(dt);
}

float drag::pixelsPerUnit() const {
  if (camSpeed > 0) return camSpeed;
  if (camera_ == nullptr || camera_->orthographicSize <= 0) return 1;
  // A viewport 1080 pixels high showing 10 units gives 108, so a 54-pixel move pans half a unit.
  return camera_->viewportPixels().h / camera_->viewHeight();
}

void drag::OnDrag() {
  const engine::Input& input = game().input();
  if (input.touchCount() != 1 || isDrag || cam == nullptr) return;
  const engine::Touch& touch = *input.touch(0);
  // A finger that went down on a button belongs to the button.
  if (input.ownedByUi(touch.fingerId)) return;
  if (touch.phase == engine::TouchPhase::Began) {
    startpos = touch.position;
    return;
  }
  if (lifted(touch)) return;
  const float perUnit = pixelsPerUnit();
  speed = (touch.position.x - startpos.x) / perUnit;
  lengthY = (touch.position.y - startpos.y) / perUnit;
  engine::Vec3 at = cam->localPosition();
  // Subtracting moves the camera against the finger, so the field goes with it.
  at.x = std::clamp(at.x - speed, minX, maxX);
  at.y = std::clamp(at.y - lengthY, minY, maxY);
  at.z = kCameraDepth;
  cam->setLocalPosition(at);
  // Without this new start, the next frame would add the whole drag so far again.
  startpos = touch.position;
}

void drag::CheckTouch(float dt) {
  const engine::Input& input = game().input();
  if (input.touchCount() == 0) {
    isDrag = false;
    return;
  }
  if (input.touchCount() != 2 || camera_ == nullptr) return;
  const engine::Touch& a = *input.touch(0);
  const engine::Touch& b = *input.touch(1);
  // Two fingers resting still neither zoom nor block panning.
  if (!moved(a) && !moved(b)) return;
  isDrag = true;
  camera_->orthographicSize = pinch.step(a.position, b.position, camera_->orthographicSize, dt);
}

void zoomin::update(float) { zoomindef(); }

void zoomin::zoomindef() {
  const engine::Input& input = game().input();
  auto* camera = gameObject().getComponent<engine::Camera>();
  if (input.touchCount() != 2 || camera == nullptr) return;
  const engine::Touch& a = *input.touch(0);
  const engine::Touch& b = *input.touch(1);
  const float before = distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float now = distance(a.position, b.position);
  const float change = before - now;
  if (change >= 0) return;  // only a spread zooms, and only inward
  // Fingers spreading from 100 to 120 pixels apart give −20, so at speed 0.5 a size of 12 becomes
  // 2, while 5 stops at 0.1.
  camera->orthographicSize = std::max(camera->orthographicSize + change * orthoZoomSpeed, 0.1f);
}

}  // namespace game

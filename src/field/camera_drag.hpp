#pragma once
// The camera drag controller: one finger pans the field camera within fixed bounds, two fingers
// zoom it within 2..10 (see pinch_zoom.hpp). Panels about a field object hide its object while
// they are open, which stops both. After a pinch a finger left on the glass does not pan until
// every finger has been lifted. On a desktop the mouse is the one finger and the wheel or a
// ctrl-drag arrive as a two-finger pinch, so they follow the same clamp.
//
// `zoomin` is the plain spread-to-zoom of a camera: it only ever zooms in, with no lower bound
// but 0.1. The farm camera does not carry it (it would undo the pinch's clamp); it is kept for
// cameras that want nothing but a spread.
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "field/pinch_zoom.hpp"

namespace engine {
class Camera;
class GameObject;
class Input;
}  // namespace engine

namespace game {

class drag : public engine::Component {
 public:
  static constexpr float kMaxX = 21.3f, kMinX = -18.7f, kMaxY = 1.56f, kMinY = -26.9f;
  static constexpr float kCameraDepth = -10;

  // Pixels of finger movement per world unit of pan. 0 or less: exactly as many as the view
  // shows per world unit at the current zoom, so the field stays under the finger.
  float camSpeed = 0;
  PinchZoom pinch;
  engine::GameObject* cam = nullptr;  // the main camera's object, fetched at start
  float speed = 0;    // last pan step, world units
  float lengthY = 0;
  engine::Vec2 startpos{};
  float maxX = kMaxX, minX = kMinX, maxY = kMaxY, minY = kMinY;
  bool isDrag = false;  // a pinch is under way

  void start() override;
  void update(float dt) override;

  void OnDrag();
  void CheckTouch(float dt);

 private:
  engine::Camera* camera_ = nullptr;
  float pixelsPerUnit() const;
};

class zoomin : public engine::Component {
 public:
  float orthoZoomSpeed = 0.5f;
  void update(float dt) override;
  void zoomindef();
};

}  // namespace game

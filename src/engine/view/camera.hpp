#pragma once
// The orthographic field camera. `orthographicSize` is half the view height in world units;
// the view keeps 16:9 inside the screen (see screen_fit.hpp), so its width is size * 2 * 16/9.
// The camera looks from its object's position (x, y, −10 by default).
#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/view/screen_fit.hpp"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color background{0.55f, 0.80f, 0.93f, 1};

  void awake() override;  // becomes the scene's main camera if there is none yet
  void onDestroy() override;

  // Screen pixels (origin bottom-left) ↔ world. Points outside the 16:9 view still convert.
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  // The 16:9 view inside the screen, in pixels.
  RectF viewportPixels() const;
  float viewHeight() const { return orthographicSize * 2; }
  float viewWidth() const { return orthographicSize * 2 * kViewAspect; }
};

// The same conversions without a Camera component (tests, tools).
Vec3 screenToWorld(Vec2 screen, Vec2 cameraCentre, float size, float screenW, float screenH);
Vec2 worldToScreen(Vec3 world, Vec2 cameraCentre, float size, float screenW, float screenH);
RectF viewportPixels(float screenW, float screenH);  // centre + size in pixels

}  // namespace engine

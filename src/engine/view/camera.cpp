/*
 * Converts points between screen pixels and world units through the 16:9 view, and keeps the
 * scene's main camera entry in step with the life of Camera components. The conversions start from
 * viewportPixels, so the bars at the screen's edges stay out of the scale. The Camera methods pass
 * the backend's screen size and the object's position to the free functions at each call and store
 * neither.
 */
#include "engine/view/camera.hpp"

#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

RectF viewportPixels(float screenW, float screenH) {
  const ViewportFraction fit = screenFit(screenW, screenH);
  return {(fit.x + fit.width / 2) * screenW, (fit.y + fit.height / 2) * screenH, fit.width * screenW,
          fit.height * screenH};
}

// One scale serves both axes. On a 1920 x 1200 screen the view is 1080 high and centred at (960,
// 600); with size 5 a pixel is 10 / 1080 units, so pixel (960, 1140) lies 5 units above the camera
// centre.
Vec3 screenToWorld(Vec2 screen, Vec2 cameraCentre, float size, float screenW, float screenH) {
  const RectF view = viewportPixels(screenW, screenH);
  if (view.h <= 0) return {cameraCentre.x, cameraCentre.y, 0};
  const float unitsPerPixel = 2 * size / view.h;
  return {cameraCentre.x + (screen.x - view.cx) * unitsPerPixel,
          cameraCentre.y + (screen.y - view.cy) * unitsPerPixel, 0};
}

Vec2 worldToScreen(Vec3 world, Vec2 cameraCentre, float size, float screenW, float screenH) {
  const RectF view = viewportPixels(screenW, screenH);
  // The size is a divisor below, so a view without height maps each point to its centre.
  if (size <= 0) return {view.cx, view.cy};
  const float pixelsPerUnit = view.h / (2 * size);
  return {view.cx + (world.x - cameraCentre.x) * pixelsPerUnit,
          view.cy + (world.y - cameraCentre.y) * pixelsPerUnit};
}

void Camera::awake() {
  if (!scene().mainCamera()) scene().setMainCamera(this);
}

void Camera::onDestroy() {
  // Only the holder clears the entry; a second camera going away must not take the role from the
  // first.
  if (scene().mainCamera() == this) scene().setMainCamera(nullptr);
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
  Backend& b = game().backend();
  const Vec3 p = gameObject().position();
  // The engine:: prefix is needed because the member of the same name hides the free function
  // here.
  return engine::screenToWorld(screen, p.xy(), orthographicSize, static_cast<float>(b.screenWidth()),
                               static_cast<float>(b.screenHeight()));
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  Backend& b = game().backend();
  const Vec3 p = gameObject().position();
  return engine::worldToScreen(world, p.xy(), orthographicSize, static_cast<float>(b.screenWidth()),
                               static_cast<float>(b.screenHeight()));
}

RectF Camera::viewportPixels() const {
  Backend& b = game().backend();
  return engine::viewportPixels(static_cast<float>(b.screenWidth()), static_cast<float>(b.screenHeight()));
}

}  // namespace engine

/*
 * Maps two y-up spaces, the world and the canvas, onto y-down window pixels. The constructor works
 * out the view rectangle once and takes both scales from its height, so a new window size or
 * camera needs a new object. The rectangle functions build on the point functions.
 */
#include "engine/sdl/view_transform.hpp"

#include <cmath>

#include "engine/view/screen_fit.hpp"

namespace engine {

namespace {

// The UI canvas is 2560 x 1440 reference units and always fills the 16:9 view.
constexpr float kCanvasReferenceHeight = 1440;

// Edges are rounded rather than the size, so width and height come out whole too. With a height of
// 1000, fit.y 0.1 and fit.height 0.8, top is 100 and h is 800.
PixelRect snappedViewport(int screenWidth, int screenHeight) {
  const auto width = static_cast<float>(screenWidth);
  const auto height = static_cast<float>(screenHeight);
  const ViewportFraction fit = screenFit(width, height);
  // The fraction's origin is bottom-left; the renderer's is top-left.
  const float left = std::round(fit.x * width);
  const float right = std::round((fit.x + fit.width) * width);
  const float top = std::round((1 - fit.y - fit.height) * height);
  const float bottom = std::round((1 - fit.y) * height);
  return {left, top, right - left, bottom - top};
}

}  // namespace

ViewTransform::ViewTransform(int screenWidth, int screenHeight, const CameraView& camera)
    : screenHeight_(screenHeight), camera_(camera), viewport_(snappedViewport(screenWidth, screenHeight)) {
  // Half the visible height in world units, kept above zero for the division: 5 in a 720 pixel
  // view gives 72 pixels per unit.
  const float halfHeight = camera.size > 0 ? camera.size : 5;
  pixelsPerUnit_ = viewport_.h / (2 * halfHeight);
  pixelsPerCanvasUnit_ = viewport_.h / kCanvasReferenceHeight;
}

PixelPoint ViewTransform::worldToPixel(float worldX, float worldY) const {
  return {viewport_.x + viewport_.w / 2 + (worldX - camera_.x) * pixelsPerUnit_,
          viewport_.y + viewport_.h / 2 - (worldY - camera_.y) * pixelsPerUnit_};
}

PixelPoint ViewTransform::canvasToPixel(float canvasX, float canvasY) const {
  return {viewport_.x + viewport_.w / 2 + canvasX * pixelsPerCanvasUnit_,
          viewport_.y + viewport_.h / 2 - canvasY * pixelsPerCanvasUnit_};
}

PixelRect ViewTransform::worldRect(const RectF& rect) const {
  const PixelPoint centre = worldToPixel(rect.cx, rect.cy);
  const float w = rect.w * pixelsPerUnit_;
  const float h = rect.h * pixelsPerUnit_;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

PixelRect ViewTransform::canvasRect(const RectF& rect) const {
  const PixelPoint centre = canvasToPixel(rect.cx, rect.cy);
  const float w = rect.w * pixelsPerCanvasUnit_;
  const float h = rect.h * pixelsPerCanvasUnit_;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// Flips against the whole window's height, not the view's: y 100 in a 1080 pixel window becomes
// 980.
PixelPoint ViewTransform::worldToInputPixel(float worldX, float worldY) const {
  const PixelPoint p = worldToPixel(worldX, worldY);
  return {p.x, static_cast<float>(screenHeight_) - p.y};
}

}  // namespace engine

#pragma once
// Where things land on the screen: the 16:9 view inside the window, the field camera's world
// units and the UI canvas's reference units, all turned into renderer pixels (origin top-left,
// y down, the way SDL draws). The game itself thinks y-up; this is the one place that flips.
#include "engine/backend/backend.hpp"

namespace engine {

// A rectangle in renderer pixels: left, top, width, height.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct PixelPoint {
  float x = 0, y = 0;
};


class ViewTransform {
 public:
  ViewTransform() = default;
  ViewTransform(int screenWidth, int screenHeight, const CameraView& camera);

  // The 16:9 view, snapped to whole pixels so the red bars have crisp edges.
  const PixelRect& viewport() const { return viewport_; }
  float pixelsPerWorldUnit() const { return pixelsPerUnit_; }
  float pixelsPerCanvasUnit() const { return pixelsPerCanvasUnit_; }

  PixelPoint worldToPixel(float worldX, float worldY) const;
  PixelPoint canvasToPixel(float canvasX, float canvasY) const;
  // A centre-and-size rectangle of the world or the canvas as a top-left pixel rectangle.
  PixelRect worldRect(const RectF& rect) const;
  PixelRect canvasRect(const RectF& rect) const;

  // The same world point in window pixels with the origin bottom-left, as InputEvents carry it.
  PixelPoint worldToInputPixel(float worldX, float worldY) const;

 private:
  int screenHeight_ = 0;
  CameraView camera_;
  PixelRect viewport_;
  float pixelsPerUnit_ = 1;
  float pixelsPerCanvasUnit_ = 1;
};

}  // namespace engine

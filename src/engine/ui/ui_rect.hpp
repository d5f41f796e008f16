#pragma once
// Where a widget sits on the canvas: a 2D affine frame from the widget's rectangle (origin at
// its pivot, reference units) to canvas units (origin at the canvas centre, y up).
#include "engine/core/vec.hpp"

namespace engine {

struct UiFrame {
  // canvas = origin + axisX * local.x + axisY * local.y
  Vec2 origin{};
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 rectMin{};   // the rectangle in local units (relative to the pivot)
  Vec2 rectMax{};

  Vec2 toCanvas(Vec2 local) const {
    return {origin.x + axisX.x * local.x + axisY.x * local.y,
            origin.y + axisX.y * local.x + axisY.y * local.y};
  }
  Vec2 toLocal(Vec2 canvas) const;
  bool contains(Vec2 canvas) const;
  Vec2 centre() const { return toCanvas({(rectMin.x + rectMax.x) / 2, (rectMin.y + rectMax.y) / 2}); }
  Vec2 size() const;          // on the canvas (scale applied)
  float rotationDegrees() const;
};

}  // namespace engine

/*
 * Maps canvas points back into a widget's local rectangle, for hit tests, and reads its drawn size
 * and angle from the axes.
 */
#include "engine/ui/ui_rect.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 UiFrame::toLocal(Vec2 canvas) const {
  // Solves the two axis equations by determinant. A zero scale makes it 0, and the far-off point
  // returned then lies outside any ordinary rectangle.
  const float det = axisX.x * axisY.y - axisY.x * axisX.y;
  if (det == 0) return {1e30f, 1e30f};
  const float dx = canvas.x - origin.x, dy = canvas.y - origin.y;
  return {(dx * axisY.y - dy * axisY.x) / det, (axisX.x * dy - axisX.y * dx) / det};
}

bool UiFrame::contains(Vec2 canvas) const {
  const Vec2 p = toLocal(canvas);
  return p.x >= rectMin.x && p.x <= rectMax.x && p.y >= rectMin.y && p.y <= rectMax.y;
}

Vec2 UiFrame::size() const {
  return {(rectMax.x - rectMin.x) * axisX.length(), (rectMax.y - rectMin.y) * axisY.length()};
}

float UiFrame::rotationDegrees() const {
  return std::atan2(axisX.y, axisX.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine

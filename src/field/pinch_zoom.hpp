#pragma once
// The two-finger zoom of the field camera, shared by the camera drag controller (each frame)
// and edit mode (each fixed step). Spreading the fingers lowers the target size (zooms in),
// pinching them raises it; the camera's size eases toward the target by 5 × the step's time of
// the remaining gap. The last finger distance carries over to the next pinch on purpose: the
// first moment of a new pinch moves the target by the change since the previous one ended.
#include <algorithm>

#include "engine/core/vec.hpp"

namespace game {

struct PinchZoom {
  static constexpr float kMinSize = 2;
  static constexpr float kMaxSize = 10;
  static constexpr float kPerSquaredPixel = 0.00001f;
  static constexpr float kEase = 5;

  float m_fOldToucDis = 0;     // squared finger distance at the previous pinch moment
  float m_fFieldOfView = 60;   // target size; starts far outside the range, the clamp settles it

  // One moment of a pinch with the fingers at `a` and `b` (pixels): returns the camera's new
  // size from its current one.
  float step(engine::Vec2 a, engine::Vec2 b, float currentSize, float dt) {
    const engine::Vec2 apart = a - b;
    const float d = apart.x * apart.x + apart.y * apart.y;
    m_fFieldOfView = std::clamp(m_fFieldOfView - (d - m_fOldToucDis) * kPerSquaredPixel, kMinSize,
                                kMaxSize);
    m_fOldToucDis = d;
    return currentSize + (m_fFieldOfView - currentSize) * std::clamp(dt * kEase, 0.0f, 1.0f);
  }
};

}  // namespace game

/*
 * Maps linear progress to eased progress with one closed formula per curve. ease() clamps its
 * input first, so the formulas only meet values from 0 to 1, though the Back curves return values
 * outside that range.
 */
#include "engine/anim/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four parabolas of equal steepness, each shifted to its own low point. They meet at 1: at t = 1/d
// the first gives n/(d*d) = 1, and the next starts there too.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  // Sets the overshoot: at t = 0.5 InBack gives about -0.088 and OutBack about 1.088.
  constexpr float back = 1.70158f;
  const float u = 1 - t;
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack: return t * t * ((back + 1) * t - back);
    case Ease::OutBack: return 1 + u * u * (-(back + 1) * u + back);
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

}  // namespace engine

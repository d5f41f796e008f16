#pragma once
// Easing curves: f(0) = 0, f(1) = 1. The default for tweens is OutQuad.
namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InBack, OutBack,
  OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ease(Ease curve, float t);  // t is clamped to [0, 1]

}  // namespace engine

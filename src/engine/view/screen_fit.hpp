#pragma once
// Keeps the picture at 16:9 on any screen: a wider screen gets bars left and right
// (pillarbox), a taller one bars above and below (letterbox).

namespace engine {

// A rectangle in fractions of the screen, origin bottom-left.
struct ViewportFraction {
  float x = 0, y = 0, width = 1, height = 1;
};

inline constexpr float kViewAspect = 16.0f / 9.0f;

inline ViewportFraction screenFit(float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  const float aspect = screenWidth / screenHeight;
  if (aspect > kViewAspect) {
    const float width = kViewAspect / aspect;
    return {(1 - width) / 2, 0, width, 1};
  }
  const float height = aspect / kViewAspect;
  return {0, (1 - height) / 2, 1, height};
}

}  // namespace engine

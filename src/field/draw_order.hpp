#pragma once
// Field objects lower on the screen stand in front: the draw order of something standing at
// height y is 400 − trunc((y + 20) × 14), the product cut toward zero before the subtraction.

namespace game {

inline int drawOrderFromHeight(float y) {
  const float product = (y + 20.0f) * 14.0f;
  // A position read from a damaged save could be far off the island; keep the cast defined.
  constexpr float kLimit = 1.0e9f;
  if (!(product > -kLimit)) return 400 + static_cast<int>(kLimit);
  if (!(product < kLimit)) return 400 - static_cast<int>(kLimit);
  return 400 - static_cast<int>(product);
}

}  // namespace game

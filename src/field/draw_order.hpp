#pragma once
// Field objects lower on the screen stand in front: the draw order of something standing at
// height y is 400 − trunc((y + 20) × 14), the product cut toward zero before the subtraction.
// A few things lie flat or float above the field and keep fixed orders instead.

namespace game {

inline int drawOrderFromHeight(float y) {
  const float product = (y + 20.0f) * 14.0f;
  // A position read from a damaged save could be far off the island; keep the cast defined.
  constexpr float kLimit = 1.0e9f;
  if (!(product > -kLimit)) return 400 + static_cast<int>(kLimit);
  if (!(product < kLimit)) return 400 - static_cast<int>(kLimit);
  return 400 - static_cast<int>(product);
}

namespace draworder {
inline constexpr int kGroundTile = 101;     // when the field is first laid
inline constexpr int kRoadPicture = 105;    // a road piece's picture, child 1
inline constexpr int kWetBottom = 110;      // watered ground
inline constexpr int kHouseHome = 154;      // the buildings' pictures back at their home places
inline constexpr int kWindmillHome = 179;
inline constexpr int kShopHome = 205;
inline constexpr int kQuickSlotIcon = 511;
inline constexpr int kInventoryIcon = 521;  // inventory and box icons
}  // namespace draworder

}  // namespace game

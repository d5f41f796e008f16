#pragma once
// Item categories (`Playeritem`): what a tap on the field does while an item of the category is
// the chosen one. 0 means nothing is chosen; values not listed make those taps do nothing.
#include <cstdint>

namespace game::itemcategory {

inline constexpr std::int32_t kNothing = 0;
inline constexpr std::int32_t kFarmingTool = 1;
inline constexpr std::int32_t kSmallItem = 3;
inline constexpr std::int32_t kRoad = 4;
inline constexpr std::int32_t kSeed = 5;
inline constexpr std::int32_t kFruitTree = 8;
inline constexpr std::int32_t kBigItem = 9;
inline constexpr std::int32_t kChickPotion = 10;
inline constexpr std::int32_t kDuckEgg = 11;

}  // namespace game::itemcategory

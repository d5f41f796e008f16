#pragma once
// The bounds a loaded value must keep to be taken as the player's. A value outside them is
// refused like one that does not parse: the file is damaged, the backup stands in for it, and
// it is kept aside. The bounds are wide; only what no play can reach is refused.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/vec.hpp"
#include "save/save_load_error.hpp"

namespace game::checked {

// Herd places: 5 at the start, bought up to 16, and seven more from medals.
inline constexpr std::int32_t kLargestHerd = 16 + 7;
// The largest island is 18 tiles of 1.34 units across; nothing of the farm stands farther out.
inline constexpr float kFarthestFromIsland = 100.0f;
// Food runs out one fixed step (0.02 s) at a time and may end a fraction of a step below zero.
inline constexpr float kLowestFoodTime = -0.05f;
// More coins than a full house of the best ducks earns in centuries.
inline constexpr double kMostHouseCoins = 1e12;

inline void require(bool ok, const std::string& what) {
  if (!ok) throw SaveLoadError(what);
}

inline void wallet(std::int32_t value, const char* name) {
  require(value >= 0, std::string(name) + " " + std::to_string(value) + " is below 0");
}

inline void position(const engine::Vec3& at, const char* name) {
  const bool finite = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
  require(finite && std::fabs(at.x) <= kFarthestFromIsland && std::fabs(at.y) <= kFarthestFromIsland &&
              std::fabs(at.z) <= kFarthestFromIsland,
          std::string(name) + " lies far outside the island");
}

inline void angles(const engine::Vec3& turn, const char* name) {
  require(std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.z),
          std::string(name) + " is not a number");
}

}  // namespace game::checked

#pragma once
// The arithmetic every wallet counter shares. A counter is a 32-bit number on the heads-up
// display; a sum that would pass its limits stops at them instead of wrapping round (a player
// at the top of the coin range who collects more keeps the top, never a negative wallet), and
// no sum leaves it below zero.
#include <cstdint>
#include <limits>

namespace game::wallet {

inline constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

constexpr std::int32_t sum(std::int32_t held, std::int64_t change) {
  const std::int64_t total = static_cast<std::int64_t>(held) + change;
  if (total > kMost) return kMost;
  if (total < 0) return 0;
  return static_cast<std::int32_t>(total);
}

}  // namespace game::wallet

#pragma once
// The steps of a duck's life that several parts of the game look at: the first level, the level
// where a chick grows up and the ceiling no feeding passes.
#include <algorithm>
#include <cstdint>

#include "catalog/duck_catalog.hpp"

namespace game::ducklevel {

inline constexpr std::int32_t kFirst = catalog::kFirstDuckLevel;
inline constexpr std::int32_t kGrown = 4;  // below this a duck is a chick
inline constexpr std::int32_t kTop = catalog::kTopDuckLevel;

constexpr bool grown(std::int32_t level) { return level >= kGrown; }

// A level brought back from a save, within the range a duck can have.
constexpr std::int32_t clamped(std::int32_t level) { return std::clamp(level, kFirst, kTop); }

// Experience brought back from a save: a duck holds at most one point less than its kind needs
// for a level (a fuller gauge would already have given the level).
constexpr std::int32_t clampedExperience(std::int32_t nowexp, std::int32_t maxexp) {
  return std::clamp(nowexp, 0, std::max(maxexp - 1, 0));
}

}  // namespace game::ducklevel

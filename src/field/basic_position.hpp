#pragma once
// The ordered lattice positions the ground tiles stand on.
#include <vector>

#include "engine/core/vec.hpp"

namespace game {

struct BasicPosition {
  std::vector<engine::Vec3> fieldposition;
};

}  // namespace game

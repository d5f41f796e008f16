#pragma once
// One remembered cell of the field grid. The grid keeps a list of these for later use; nothing
// fills it yet.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace game {

struct FieldState {
  engine::Vec3 Position{};
  std::int32_t Bottomcode = 0;
  std::int32_t Itemcode = 0;
};

}  // namespace game

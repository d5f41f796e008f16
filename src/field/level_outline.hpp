#pragma once
// The outline of the placeable field for each island level, shown while edit mode is on: the
// edge of the lattice of that level (10 × 10 at level 1, two more each way per level), drawn as
// four bright bars above the ground.
#include <array>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr int kOutlineOrder = 102;  // just above the tiles, under roads and everything standing
inline constexpr const char* kOutlinePicture = "world/edit_outline";

// Five hidden outlines under `fieldRoot`, for levels 1 to 5.
std::array<engine::GameObject*, 5> buildLevelOutlines(engine::GameObject& fieldRoot);

}  // namespace game

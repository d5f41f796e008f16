#pragma once
// The ground tile template: a diamond picture the size of one lattice cell, with a collider of
// the same diamond so taps and footprints find it. Tag "bottom".
#include "engine/scene/prefab.hpp"

namespace game {

inline constexpr const char* kGroundTilePicture = "world/tile";
// The template's own draw order, used by tiles laid again after an island level-up.
inline constexpr int kGroundTileTemplateOrder = 101;

engine::PrefabPtr makeGroundTilePrefab();

}  // namespace game

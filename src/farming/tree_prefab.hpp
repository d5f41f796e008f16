#pragma once
// The fruit tree template of one kind: the bare tree as its own picture, a base marker as child 0
// and the three fruits as children 1 to 3 (hidden until the countdown runs out), a trigger on its
// footprint that reaches up the crown so a tap on the tree finds it, and the tree's record.
#include <memory>
#include <string>

#include "catalog/tree_catalog.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

struct FarmingLinks;

// Height of a one-tile tree picture in world units; two-tile trees are larger.
inline constexpr float kTreeSize = 1.9f;
inline constexpr float kBigTreeSize = 2.7f;
// The trunk's foot stands on the lattice point.
inline constexpr engine::Vec2 kTreePivot{0.5f, 16.0f / 256.0f};

struct TreeLook {
  int tiles = 1;  // tiles along each side of its footprint
};

engine::PrefabPtr makeTreePrefab(const catalog::TreeKind& kind, TreeLook look,
                                 std::shared_ptr<const FarmingLinks> links);

// The picture of one fruit hanging on a tree.
std::string fruitPictureOf(int fruitcode);

}  // namespace game

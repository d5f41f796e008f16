#pragma once
// The field templates of the kinds the player places from the inventory: small decorations,
// big decorations and road pieces, each built from its catalogue entry (picture, footprint).
// A placed copy stands on a lattice point (the tile it was put on); its footprint covers the
// kind's tiles from there, one column per tile along a row, one row per tile along a column.
//
// Every template has: child 0, a marker at the footprint's middle (a big item's draw order is
// read there); child 1, the picture; on the root a pick capsule over the picture (it only answers
// taps and overlaps nothing), the footprint collider (a trigger: a polygon for big items, a
// circle for the others) and the `dragcollision` that edit mode reads.
#include <vector>

#include "catalog/item_catalog.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
}

namespace game {

// The footprint circle of a one-tile object, in world units: well inside one tile, so that
// neighbours on adjacent tiles never touch.
inline constexpr float kSmallFootprintRadius = 0.38f;
// A polygon footprint keeps this share of its tiles' diamond, for the same reason.
inline constexpr float kFootprintShrink = 0.9f;

// Where the middle of a `footprint` standing on a lattice point lies, from that point.
engine::Vec2 footprintCentreOffset(catalog::Footprint footprint);
// The corners of the footprint diamond around its middle (shrunk as above).
std::vector<engine::Vec2> footprintDiamond(catalog::Footprint footprint);

// The template of a decoration, big item or road piece; null for any other kind. `icon` is the
// kind's inventory icon object, which a placed copy goes back into the inventory as.
engine::PrefabPtr makePlaceablePrefab(const catalog::ItemKind& kind, engine::GameObject* icon);

}  // namespace game

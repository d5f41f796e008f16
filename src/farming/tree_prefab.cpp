/*
 * Makes tree prefabs and builds a tree object from the data stored in them. makeTreePrefab packs
 * the kind, the look and the shared links into a TreeData, and buildTree reads that back for each
 * instance. One size, chosen from the tile count, scales the picture, the colliders and the fruit
 * positions together. The appletree component finally receives its fruits, its numbers and, when
 * links exist, its icons, panel and feedback.
 */
#include "farming/tree_prefab.hpp"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "farming/appletree.hpp"
#include "farming/farming_links.hpp"
#include "field/drag_collision.hpp"
#include "field/placeable_prefabs.hpp"
#include "items/catalogue_icon.hpp"

namespace game {
namespace {

// Kind and look are held by value, and the shared pointer keeps the links alive for as long as the
// prefab's data exists, even if the caller drops its own.
struct TreeData {
  catalog::TreeKind kind;
  TreeLook look;
  std::shared_ptr<const FarmingLinks> links;
};

// Where the three fruits hang, in the picture's own 256 box (matching its pale blossom marks).
std::array<engine::Vec2, 3> fruitSpots(int code) {
  // Spots are measured from the picture's top left, with y growing downward. The other codes scale
  // theirs about (128, 240): at 0.82 the first lands at (87, 100.6), at 0.98 at (79, 73.4).
  if (code == 61) return {{{86, 130}, {130, 112}, {170, 134}}};
  const float s = code == 62 ? 0.98f : 0.82f;
  return {{{128 - 50 * s, 240 - 170 * s}, {128 + 40 * s, 240 - 200 * s}, {128 + 52 * s, 240 - 120 * s}}};
}

// Any missing step, from the links to the catalogue entry, gives null, and the tree is then built
// without that icon.
engine::GameObject* iconOf(const FarmingLinks* links, int code) {
  if (links == nullptr || links->itemdatalist == nullptr) return nullptr;
  engine::GameObject* entry = catalogueEntryOf(*links->itemdatalist, code);
  return entry != nullptr ? catalogueIconOf(*entry) : nullptr;
}

// A capsule over the trunk and crown picks the tree (a tap, or edit mode's hand); the footprint
// on its tiles is what edit mode checks for room.
void addColliders(engine::GameObject& root, int tiles, float size) {
  const float width = size * 0.7f;
  const float height = size * 0.9f;
  // Raised by half its height, the capsule stands on the root's origin instead of reaching below
  // it.
  engine::Collider::addCapsule(root, {width, height}, {0, height / 2});
  const catalog::Footprint cells{tiles, tiles};
  auto& footprint = engine::Collider::addPolygon(root, footprintDiamond(cells), footprintCentreOffset(cells));
  footprint.setTrigger(true);
  // Edit mode's check gets the footprint and not the capsule, so the width of the crown does not
  // count as occupied ground.
  root.addComponent<dragcollision>().footprint = &footprint;
}

void buildTree(engine::GameObject& root, const engine::Prefab& prefab) {
  const TreeData* data = prefab.data<TreeData>();
  // A prefab carrying no TreeData leaves the root as it was.
  if (data == nullptr) return;
  const catalog::TreeKind& kind = data->kind;
  const float size = data->look.tiles > 1 ? kBigTreeSize : kTreeSize;

  root.addComponent<engine::SpriteRenderer>(kind.barePicture, engine::Vec2{size, size}).pivot = kTreePivot;
  addColliders(root, data->look.tiles, size);
  root.scene().createObject("base", &root);

  auto& tree = root.addComponent<appletree>();
  const std::array<engine::Vec2, 3> spots = fruitSpots(kind.code);
  std::array<engine::GameObject*, 3> fruits{};
  const float fruitSize = size * 0.2f;
  // The pivot's height in picture units. Taking it and the spot's y from 256 turns a distance from
  // the top into a height above the root: a spot at y 130 with a pivot height of 0 gives 126/256,
  // about 0.49 of the size.
  const float bottom = kTreePivot.y * 256.0f;
  for (std::size_t i = 0; i < fruits.size(); ++i) {
    engine::GameObject& fruit = root.scene().createObject(fmt::format("apple{}", i + 1), &root);
    fruit.setLocalPosition({(spots[i].x - 128.0f) / 256.0f * size,
                            (256.0f - bottom - spots[i].y) / 256.0f * size, 0});
    fruit.addComponent<engine::SpriteRenderer>(fruitPictureOf(kind.itemcode),
                                               engine::Vec2{fruitSize, fruitSize});
    // Fruits start hidden; the tree component gets their addresses below.
    fruit.setActive(false);
    fruits[i] = &fruit;
  }
  tree.apple1 = fruits[0];
  tree.apple2 = fruits[1];
  tree.apple3 = fruits[2];
  tree.itemcode = kind.itemcode;
  tree.randomnum1 = kind.randomnum1;
  tree.randomnum2 = kind.randomnum2;
  tree.timedata = kind.timedata;
  tree.time = kind.time;
  tree.childNum = kind.childNum;
  // Without links the tree still gets its picture, colliders, fruits and numbers, and these fields
  // keep their defaults.
  if (const FarmingLinks* links = data->links.get()) {
    // The first icon is looked up by the fruit's item code, the second by the tree's own code.
    tree.apple1model = iconOf(links, kind.itemcode);
    tree.minitree = iconOf(links, kind.code);
    tree.treeUI = links->treePanel;
    tree.drag = links->drag;
    tree.treesound = links->treesound;
    tree.feedback = links->feedback;
  }
}

}  // namespace

std::string fruitPictureOf(int fruitcode) { return fmt::format("trees/fruit{}", fruitcode); }

// The tree's code is part of the prefab name, so code 61 gives "tree61".
engine::PrefabPtr makeTreePrefab(const catalog::TreeKind& kind, TreeLook look,
                                 std::shared_ptr<const FarmingLinks> links) {
  return engine::makePrefab("tree" + std::to_string(kind.code), "tree", buildTree,
                            TreeData{kind, look, std::move(links)});
}

}  // namespace game

/*
 * Builds the watered-ground template, whose copies each get a picture, a cell collider and the
 * component that fixes their draw order.
 */
#include "farming/wetbottom.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "farming/cell_shape.hpp"

namespace game {
namespace {

constexpr const char* kWateredPicture = "world/tile_watered";

void buildWetBottom(engine::GameObject& root, const engine::Prefab&) {
  root.addComponent<engine::SpriteRenderer>(kWateredPicture, latticeCellSize())
      .sortingOrder = wetbottom::kDrawOrder;
  addCellCollider(root);
  root.addComponent<wetbottom>();
}

}  // namespace

void wetbottom::start() {
  // Sets the order again at start, replacing any value given to the sprite since it was built.
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
    sprite->sortingOrder = kDrawOrder;
}

engine::PrefabPtr makeWetBottomPrefab() {
  return engine::makePrefab("wetbottom", "wetbottom", buildWetBottom);
}

}  // namespace game

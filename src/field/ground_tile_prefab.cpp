#include "field/ground_tile_prefab.hpp"

#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

void buildTile(engine::GameObject& root, const engine::Prefab&) {
  // The diamond spanned by half a step each way along both lattice axes.
  const engine::Vec2 halfColumn = kLatticeColumnStep * 0.5f;
  const engine::Vec2 halfRow = kLatticeRowStep * 0.5f;
  const engine::Vec2 top = (halfColumn + halfRow) * -1.0f;
  const engine::Vec2 bottom = halfColumn + halfRow;
  const engine::Vec2 right = halfColumn - halfRow;
  const engine::Vec2 left = (halfColumn - halfRow) * -1.0f;

  auto& sprite = root.addComponent<engine::SpriteRenderer>(
      kGroundTilePicture, engine::Vec2{right.x - left.x, top.y - bottom.y});
  sprite.sortingOrder = kGroundTileTemplateOrder;

  // A plain (not a trigger) collider: taps and held objects still find the tile, but a hundred
  // tiles that never move are left out of the per-step overlap checks that triggers take part in.
  engine::Collider::addPolygon(root, {top, right, bottom, left});
}

}  // namespace

engine::PrefabPtr makeGroundTilePrefab() {
  return engine::makePrefab("bottom", "bottom", buildTile);
}

}  // namespace game

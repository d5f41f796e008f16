#include "field/bottomprefqb.hpp"

#include <cstddef>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/island_edge.hpp"
#include "field/jsonfielddata.hpp"

namespace game {

void bottomprefqb::start() {
  // A saved island replayed by the load pass has laid its larger field already.
  if (laidOut_) return;
  for (int i = 0; i < kFirstTiles; ++i) {
    engine::GameObject* tile = layTile(i);
    if (!tile) break;
    if (auto* sprite = tile->getComponent<engine::SpriteRenderer>())
      sprite->sortingOrder = kFirstTileOrder;
  }
  fence(kFirstTiles);
}

void bottomprefqb::bottommake(int num) {
  if (!parent) return;
  laidOut_ = true;
  for (engine::GameObject* tile : parent->children()) scene().destroy(*tile);
  for (int i = 0; i < num; ++i)
    if (!layTile(i)) break;
  fence(num);
}

engine::GameObject* bottomprefqb::layTile(int index) {
  if (!Bottomprefab || !fieldposition || !parent) return nullptr;
  const auto& positions = fieldposition->basicfield.fieldposition;
  // A count beyond the list would mean the grid and the caller disagree; lay what is listed.
  if (index < 0 || static_cast<std::size_t>(index) >= positions.size()) return nullptr;
  return &engine::instantiate(Bottomprefab, *parent, positions[static_cast<std::size_t>(index)]);
}

void bottomprefqb::fence(int count) {
  if (!edge || !fieldposition || count <= 0) return;
  edge->surround(fieldposition->basicfield.fieldposition, static_cast<std::size_t>(count));
}

}  // namespace game

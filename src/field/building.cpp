/*
 * Ties a building's pictures to its base marker's height and opens its panel on a tap.
 */
#include "field/building.hpp"

#include "common/page_show.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "field/draw_order.hpp"

namespace game {

void building::layernum() {
  if (!sorting) return;
  const int order = drawOrderFromHeight(sorting->position().y);
  const auto& children = gameObject().children();
  // A marker at y = 0 gives every picture 400 − 280 = 120.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (auto* sprite = children[i]->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void building::build() {
  setShown(drag, false);
  openPage(Building, window);
  playSound(clickAudio);
}

}  // namespace game

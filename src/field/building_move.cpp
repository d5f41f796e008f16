/*
 * Runs a move as a handshake between the building and its confirm control. UIXdef links the two
 * and swaps the controls on screen, movedef places the building and presumes the spot free,
 * onTriggerStay withdraws that on an overlap, and UIOdef accepts only while posOX holds.
 */
#include "field/building_move.hpp"

#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "field/draw_order.hpp"

namespace game {
namespace {

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

void tint(engine::GameObject* picture, engine::Color colour) {
  if (picture == nullptr) return;
  if (auto* sprite = picture->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
}

}  // namespace

void buildingmove::layernum() {
  renderer = gameObject().getComponent<engine::SpriteRenderer>();
  const float height = sorting != nullptr ? sorting->position().y : gameObject().position().y;
  layernumber = drawOrderFromHeight(height);
  if (renderer != nullptr) renderer->sortingOrder = layernumber;
  const auto& children = gameObject().children();
  // Children 0 to n − 2: the last child is left alone.
  for (std::size_t i = 0; i + 1 < children.size(); ++i)
    if (auto* sprite = children[i]->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = layernumber;
}

void buildingmove::UIXdef() {
  if (confirm != nullptr) confirm->building = this;
  moveOX = false;
  show(UIcanvas, false);
  show(SlotCanvas, false);
  show(ClickMove, true);
}

void buildingmove::movedef(engine::Vec3 Buildpos) {
  gameObject().setPosition(Buildpos);
  tint(buildingIMG, {1, 1, 1, 1});
  layernum();
  // Presumed free after each move; a collider still overlapping turns it red again through
  // onTriggerStay, provided moveOX is on.
  posOX = true;
}

void buildingmove::onTriggerStay(engine::Collider& other) {
  if (!moveOX || other.gameObject().compareTag("bottom")) return;
  tint(buildingIMG, falsecolor);
  posOX = false;
}

void buildingmoveUI::UIOdef() {
  if (building == nullptr || !building->posOX) return;
  building->moveOX = false;
  show(building->UIcanvas, true);
  show(building->SlotCanvas, true);
  show(building->ClickMove, false);
  if (Raycamera) Raycamera();
  // Dropping the link makes another press do nothing until UIXdef sets it again.
  building = nullptr;
}

}  // namespace game

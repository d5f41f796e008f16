#include "items/shop/pur_button.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "items/shop/shop.hpp"

namespace game {

void purButton::Click() {
  // A locked entry answers nothing at all: no sound, no window.
  if (isLock || purOBJ == nullptr) return;
  auto* window = purOBJ->getComponent<shop>();
  if (window == nullptr) return;
  // The chosen quantity stays what it was: the window keeps it between entries.
  window->itemprice = itemprice;
  window->code = code;
  window->Icon = Icon;
  window->Playeritem = playeritem;
  window->setItemText(itemText);
  engine::popIn(*purOBJ);
}

void purButton::checkSwitchLock() {
  if (lockOverlay != nullptr) lockOverlay->setActive(false);
  isLock = false;
}

}  // namespace game

/*
 * Closes the duck panel 0.05 s after a tap and clears touchOX on the shown duck, which is looked
 * up only then and skipped if it is gone.
 */
#include "ducks/panel/background.hpp"

#include "ducks/duck.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void background::Xback() {
  if (X != nullptr) X->setActive(false);
  if (engine::GameObject* shown = duck.get()) {
    if (auto* walker = shown->getComponent<game::duck>()) walker->touchOX = false;
  }
}

void background::InvokeClickX() { engine::invoke(*this, kCloseDelay, &background::Xback); }

void background::belongTo(game::duck& shown) { duck.reset(&shown.gameObject()); }

}  // namespace game

/*
 * Lends one timer panel to one crop at a time. showFor moves it to a new crop and silences the one
 * before, Click gives it back, and update calls Click when the crop has gone.
 */
#include "farming/crop_ui.hpp"

#include "engine/scene/game_object.hpp"
#include "farming/seeditem.hpp"

namespace game {

void cropUI::Click() {
  if (engine::GameObject* shown = cropobj.get()) {
    if (auto* crop = shown->getComponent<seeditem>()) crop->UIbool = false;
  }
  if (drag != nullptr) drag->setActive(true);
  // Cleared so that update does not close the panel again if the crop disappears later.
  hadCrop_ = false;
  gameObject().setActive(false);
}

void cropUI::showFor(seeditem& crop) {
  engine::GameObject* before = cropobj.get();
  // Opening the panel again for the same crop leaves its UIbool alone.
  if (before != nullptr && before != &crop.gameObject()) {
    if (auto* other = before->getComponent<seeditem>()) other->UIbool = false;
  }
  cropobj.reset(&crop.gameObject());
  hadCrop_ = true;
}

void cropUI::update(float) {
  // The crop it showed is gone: nothing is left to count down.
  if (hadCrop_ && !cropobj) Click();
}

}  // namespace game

#include "items/inven_director.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void Inven_director::start() {
  state = true;
  // The panel greets the player open, so the field stays closed to taps until it is put away,
  // exactly as when the button opens it; otherwise a tap meant for the panel's edge would open
  // a building page underneath it.
  if (rayCamera != nullptr && Inventory != nullptr && Inventory->activeSelf() && !dragbool)
    rayCamera->setGate(kPanelOpen);
}

void Inven_director::onClick() {
  const bool open = !state;
  if (dragbool) {
    // Edit mode keeps the field for itself whichever way the panel goes.
    setPanel(open);
    if (rayCamera != nullptr) rayCamera->setGate(kEditMode);
    return;
  }
  engine::Sound* sound = open ? normalsound : Xsound;
  if (sound != nullptr) sound->play();
  setPanel(open);
  if (rayCamera != nullptr) rayCamera->setGate(open ? kPanelOpen : kFieldOpen);
}

void Inven_director::setPanel(bool open) {
  if (Inventory != nullptr) Inventory->setActive(open);
  state = open;
}

void Inven_director::invokeClickX() { engine::invoke(*this, kCloseDelay, &Inven_director::onClick); }

}  // namespace game

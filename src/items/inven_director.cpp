#include "items/inven_director.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "field/touch/ray_camera.hpp"

namespace game {

void Inven_director::start() { state = true; }

void Inven_director::onClick() {
  const bool open = !state;
  if (dragbool) {
    // Edit mode keeps the field for itself whichever way the panel goes.
    setPanel(open);
    if (rayCamera != nullptr) rayCamera->inventoryOn = kEditMode;
    return;
  }
  engine::Sound* sound = open ? normalsound : Xsound;
  if (sound != nullptr) sound->play();
  setPanel(open);
  if (rayCamera != nullptr) rayCamera->inventoryOn = open ? kPanelOpen : kFieldOpen;
}

void Inven_director::setPanel(bool open) {
  if (Inventory != nullptr) Inventory->setActive(open);
  state = open;
}

void Inven_director::invokeClickX() { engine::invoke(*this, kCloseDelay, &Inven_director::onClick); }

}  // namespace game

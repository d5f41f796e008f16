#pragma once
// The inventory button. In normal play it opens and closes the inventory panel with a sound and
// closes the field to taps while the panel is open; in edit mode it toggles the panel silently
// and keeps the field with edit mode.
#include "engine/scene/component.hpp"
#include "items/inventory_choice.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class InventoryChoice;

class Inven_director : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.1f;
  // Gate values the button writes into the dispatcher.
  static constexpr int kFieldOpen = InventoryChoice::kFieldOpen;
  static constexpr int kPanelOpen = InventoryChoice::kPanelOpen;
  static constexpr int kEditMode = InventoryChoice::kEditMode;

  bool state = true;      // the panel is open
  bool dragbool = false;  // edit mode is on
  engine::GameObject* Inventory = nullptr;
  InventoryChoice* rayCamera = nullptr;  // the field's dispatcher, as the inventory sees it
  engine::Sound* normalsound = nullptr;
  engine::Sound* Xsound = nullptr;

  void start() override;

  void onClick();
  void invokeClickX();

 private:
  void setPanel(bool open);
};

}  // namespace game

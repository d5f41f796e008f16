#pragma once
// The inventory panel's selection frame. The frame object lies exactly over the slot list, and
// its child 0 is the visible marker, so putting the marker on a slot is copying the slot's
// local position.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class slotselect;

class select : public engine::Component {
 public:
  std::int32_t select1 = 0;
  game::slotselect* slotselect = nullptr;  // the quick bar's frame
  engine::GameObject* inven = nullptr;     // the inventory slot list
  engine::GameObject* slot = nullptr;      // the quick slot list

  void start() override;

  // Our own: show the frame with its marker on `chosen`, or hide it.
  void showOn(const engine::GameObject& chosen);
  void hide();
};

}  // namespace game

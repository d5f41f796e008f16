#pragma once
// The quick bar's selection frame, laid over the quick slot list like the inventory's frame.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class select;

class slotselect : public engine::Component {
 public:
  game::select* select = nullptr;        // the inventory panel's frame
  engine::GameObject* inven = nullptr;   // the inventory slot list
  engine::GameObject* slot = nullptr;    // the quick slot list
  std::int32_t select1 = 0;

  // Our own: show the frame with its marker on `chosen`, or hide it.
  void showOn(const engine::GameObject& chosen);
  void hide();
};

}  // namespace game

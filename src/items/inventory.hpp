#pragma once
// The inventory panel itself; its one action shows it.
#include "engine/scene/component.hpp"

namespace game {

class Inventory : public engine::Component {
 public:
  void inventoryOn();
};

}  // namespace game

#pragma once
// One entry of the shop: a button with the kind's picture, name and price. A tap copies the
// entry into its purchase window and shows it, unless the entry is still locked.
#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class purButton : public engine::Component {
 public:
  std::int32_t playeritem = 0;       // item category handed to Additem
  std::int32_t code = 0;             // item code of one unit
  std::int32_t itemprice = 0;        // coins or gems, by the window the entry opens
  std::int32_t itemorder = 0;        // place in its list; nothing reads it
  engine::GameObject* Icon = nullptr;    // the kind's icon object (carries its `item` record)
  engine::GameObject* purOBJ = nullptr;  // the purchase window (carries `shop`)
  std::string itemText;              // the description the window shows
  bool isLock = false;

  // Our own wiring: the cover shown while the entry is locked, and its requirement line.
  engine::GameObject* lockOverlay = nullptr;
  engine::Text* lockText = nullptr;

  void Click();
  // Opens the entry: the cover goes and taps work again.
  void checkSwitchLock();
};

}  // namespace game

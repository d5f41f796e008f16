#pragma once
// While the storage box page is open, a tap on an inventory slot belongs to the box: the slot
// hands itself over and the box controller does the swap.
namespace game {

class slot;

class BoxSwapPort {
 public:
  virtual ~BoxSwapPort() = default;
  // The tapped slot offers its stack as the inventory side of a swap.
  virtual void inventorySlotTapped(slot& tapped) = 0;
};

}  // namespace game

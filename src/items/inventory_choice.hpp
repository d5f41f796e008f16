#pragma once
// What the inventory tells the field about the player's choice. The field's tap dispatcher
// implements it: the chosen stack decides what a tap on the field does, and the gate decides who
// takes field taps at all. The inventory sees only this, never the dispatcher itself, so the
// dispatcher can sit above every subsystem it routes taps to.
#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

class slot;
class slot1_6;

class InventoryChoice {
 public:
  // Who takes taps on the field.
  static constexpr std::int32_t kFieldOpen = 0;  // the dispatcher
  static constexpr std::int32_t kPanelOpen = 1;  // nobody: the inventory panel covers it
  static constexpr std::int32_t kEditMode = 3;   // edit mode

  virtual ~InventoryChoice() = default;
  // The chosen stack: its category (`Playeritem`, 0 = nothing chosen) and slot index (`Choice`).
  virtual void setChoice(std::int32_t playerItem, std::int32_t slotIndex) = 0;
  // The chosen stack ran out: with category 0 no tap reads the slot index any more.
  virtual void clearChosenCategory() = 0;
  // The chosen stack as the field reads it: its category (0: nothing chosen) and slot index.
  virtual std::int32_t chosenCategory() const = 0;
  virtual std::int32_t chosenSlotIndex() const = 0;
  virtual void setGate(std::int32_t gate) = 0;
  // The inventory page hands over its 18 slots and 6 quick slots once they are built.
  virtual void attachSlots(std::span<slot* const> slots, std::span<slot1_6* const> quickSlots) = 0;
  // The 18 inventory slots and the 6 quick slots, in order (entries may be null while built).
  virtual std::span<slot* const> inventorySlots() const = 0;
  virtual std::span<slot1_6* const> quickSlots() const = 0;
};

}  // namespace game

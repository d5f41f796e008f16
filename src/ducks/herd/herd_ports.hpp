#pragma once
// What the herd-size control and the chick potion need from floors above them. The composing
// panel shows the herd size on its hint page; the inventory's choice decides whether a potion
// may be spent at all, and spends it. The scene builder hands each an implementation.
#include <cstdint>

namespace game {

// The composing panel's copy of the herd size (`ducknum`), read by its herd hint page.
class HerdHint {
 public:
  virtual ~HerdHint() = default;
  virtual void setDucknum(std::int32_t herdSize) = 0;
};

// The item the player has chosen in the quick bar.
class ChosenItem {
 public:
  virtual ~ChosenItem() = default;
  virtual std::int32_t chosenCategory() const = 0;  // `Playeritem` of the chosen slot, 0 none
  virtual void spendChosen() = 0;                   // one unit out of the chosen slot
};

}  // namespace game

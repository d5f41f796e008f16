#pragma once
// The one way anything puts a unit into the inventory (harvests, returns from the field, a
// restored save): the field's tap dispatcher implements it, so every unit follows the same
// stacking rules, icons and medal counting. Subsystems below the dispatcher hold only this.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class ItemAdder {
 public:
  virtual ~ItemAdder() = default;
  // One unit of `code` with the icon its slot shows and its item category; 1 if it went in,
  // 0 if the inventory (or that kind's stack) is full.
  virtual std::int32_t Additem(std::int32_t code, engine::GameObject* icon,
                               std::int32_t playerItem) = 0;
  // The kind that the next Additem call brings in, as the dispatcher remembers it for the pages
  // that follow a harvest or return (`Code`, `Slot_playeritem`, `target`).
  virtual void rememberIncoming(std::int32_t code, std::int32_t playerItem,
                                engine::GameObject* icon) = 0;
};

}  // namespace game

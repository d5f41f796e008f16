#pragma once
// The inventory panel (18 slots in three rows of six, with its selection frame and close
// control), the quick bar of six slots along the bottom of the screen (with its own frame) and
// the inventory button beside it. The panel's children 0..17 are the slots; the quick bar's
// children 0..5 the quick slots. The builder wires every slot and quick slot to the dispatcher;
// the scene builder hands the page's slot lists to the dispatcher.
#include <array>

#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class Inven_director;
class Inventory;
class InventoryChoice;
class select;
class slot;
class slot1_6;
class slotselect;

// A slot is kSlotSize across; the chosen one wears the gold frame ("ui/slot_selected"), whose
// ring covers the outer kFrameBand of it on every side. The count sits just inside the ring (a
// little clear of its soft inner edge) at the slot's foot, in a box of kCountSize centred kCountLift below the slot's centre, so the
// frame never cuts it.
inline constexpr engine::Vec2 kSlotSize{160, 160};
inline constexpr float kFrameBand = 18;
inline constexpr engine::Vec2 kCountSize{kSlotSize.x - 2 * kFrameBand, 32};
inline constexpr float kCountLift = -kSlotSize.y / 2 + kFrameBand + kCountSize.y / 2 + 2;
// The widest count ("x10000") at the count's size takes less than this much of the box.
inline constexpr float kWidestCount = 100;

struct InventoryPage {
  engine::GameObject* panel = nullptr;     // the inventory panel: its children 0..17 are slots
  engine::GameObject* quickBar = nullptr;  // children 0..5 are the quick slots
  game::Inventory* inventory = nullptr;
  game::select* inventoryFrame = nullptr;
  game::slotselect* quickFrame = nullptr;
  std::array<game::slot*, 18> slots{};
  std::array<game::slot1_6*, 6> quickSlots{};
  Inven_director* director = nullptr;      // the inventory button
  engine::Button* button = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Sound* chooseSound = nullptr;
  engine::Sound* cancelSound = nullptr;
};

// `hud` is the screen root the quick bar and the button stand on; the panel goes on `pages`.
InventoryPage buildInventoryPage(engine::GameObject& hud, engine::GameObject& pages,
                                 InventoryChoice& dispatcher);

}  // namespace game

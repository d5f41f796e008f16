#pragma once
// The storage box as the farm shows it: the box standing on the field (tag "box", its base as
// child 0 and its picture as child 1, with a footprint edit mode moves it by) and its page,
// which opens beside the inventory panel. The page is a dim cover with a window of 69 places
// shown 24 at a time, a page switcher and a close control.
#include <array>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

struct FarmState;
class InventoryChoice;
class box;
class boxmanager;
class boxslot;

// What the box reaches of the rest of the farm.
struct BoxLinks {
  engine::GameObject* pageCanvas = nullptr;
  engine::GameObject* inventoryPanel = nullptr;   // its children 0..17 are the slots
  engine::GameObject* inventorySelect = nullptr;  // the inventory selection frame
  engine::GameObject* inventoryClose = nullptr;   // the inventory panel's close control
  engine::GameObject* quickBar = nullptr;
  engine::GameObject* cameraDrag = nullptr;
  InventoryChoice* dispatcher = nullptr;
  FarmState* farm = nullptr;
};

struct StorageBox {
  engine::GameObject* body = nullptr;  // on the field
  game::box* storage = nullptr;
  engine::GameObject* page = nullptr;  // the cover; hidden until the box is tapped
  engine::GameObject* window = nullptr;
  boxmanager* manager = nullptr;
  engine::GameObject* places = nullptr;  // the 69 places, in order
  std::array<boxslot*, 69> slots{};
  engine::GameObject* close = nullptr;
  engine::GameObject* next = nullptr;
  engine::GameObject* previous = nullptr;
};

// Stands the box with its base on `base` under `fieldRoot` and builds its page.
StorageBox buildStorageBox(engine::GameObject& fieldRoot, engine::Vec3 base, const BoxLinks& links);

}  // namespace game

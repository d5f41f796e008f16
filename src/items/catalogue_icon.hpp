#pragma once
// The icon object of an item kind, found from its catalogue entry by the entry's tag:
// "item", "bigitem", "tree", "road" and "duckEgg" entries name their icon part, a "miniitem"
// entry is its own icon. Any other tag has no icon of its own: null.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* catalogueIconOf(engine::GameObject& entry);

// The entry of code `code` in the item catalogue (code c at position c - 1), or null.
engine::GameObject* catalogueEntryOf(const engine::GameObject& itemdatalist, std::int32_t code);

}  // namespace game

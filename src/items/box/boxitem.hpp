#pragma once
// One place of the storage box as the box keeps it while its page is closed: the stack (if any)
// with the kind's field template and the icon object that stands for it.
#include <cstdint>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

struct boxitem {
  std::int32_t itemOX = 0;      // 1: holds a stack
  std::int32_t itemNum = 0;     // units
  std::int32_t itemcode = 0;
  std::int32_t playeritem = 0;  // item category
  engine::PrefabPtr prefab;     // field template of the kind
  // The icon shown for the place: a catalogue icon right after a load, the place's own icon copy
  // once the page has been open; empty when none.
  engine::Ref<engine::GameObject> Icon;
};

}  // namespace game

#pragma once
// The record on an item kind's icon object: which kind it is, what a unit becomes on the field,
// and what a tap does while the kind is the chosen item.
#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

class item : public engine::Component {
 public:
  std::int32_t itemcode = 0;
  engine::PrefabPtr ItemPrefab;  // the field template placed (or, for a seed, planted) per unit
  std::int32_t Playeritem = 0;   // the kind's item category
};

}  // namespace game

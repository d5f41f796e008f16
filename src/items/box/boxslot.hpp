#pragma once
// One place of the box page. Child 0 holds its count label, child 1 (when there is one) is the
// icon of its stack. A tap records the place as the box side of a swap.
#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class boxmanager;

class boxslot : public engine::Component {
 public:
  game::boxmanager* boxmanager = nullptr;
  engine::Text* itemnumtext = nullptr;
  engine::GameObject* Texttmp = nullptr;
  std::int32_t itemOX = 0;
  std::int32_t itemNum = 0;
  std::int32_t itemcode = 0;
  std::int32_t playeritem = 0;
  engine::PrefabPtr prefab;
  std::int32_t choicenum = 0;                  // this place's index, 0..68
  engine::GameObject* boxselection = nullptr;  // the box-side marker's frame

  void OnClick();
  void itemnumText();
  // Our own: empty the place (every field 0, label "x0") and take its icon away.
  void clear();
};

}  // namespace game

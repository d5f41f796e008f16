#pragma once
// One of the six quick slots: the same stack as inventory slot `Ray_Choice`, always on screen.
#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

class InventoryChoice;
class slotselect;

class slot1_6 : public engine::Component {
 public:
  engine::Text* itemnumtext = nullptr;
  std::int32_t itemOX = 0;
  std::int32_t itemNum = 0;
  std::int32_t itemcode = 0;
  std::int32_t Ray_Choice = 0;  // 0..5, the mirrored inventory slot
  std::int32_t playerItem = 0;
  InventoryChoice* rayCamera = nullptr;  // the field's dispatcher, as the inventory sees it
  engine::PrefabPtr Prefab;
  engine::Ref<engine::GameObject> slotIcon;  // the icon copy shown here
  game::slotselect* slotselect = nullptr;    // the quick bar's selection frame
  bool selectbool = false;
  engine::Sound* plussound = nullptr;
  engine::Sound* minussound = nullptr;

  void OnClick();
  void itemnumText();
  void slotfalse();
  void DestroyslotIcon();
};

}  // namespace game

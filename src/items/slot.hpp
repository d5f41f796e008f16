#pragma once
// One of the 18 inventory slots: a stack of one item kind with its count. Slots 0..5 are
// mirrored by the quick bar; every change here is made there too. Its icon is child 1 (child 0
// holds the count label).
#include <cstdint>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

class BoxSwapPort;
class InventoryChoice;
class select;
class slot1_6;

class slot : public engine::Component {
 public:
  static constexpr std::int32_t kSlotCount = 18;
  static constexpr std::int32_t kQuickSlotCount = 6;
  static constexpr std::size_t kIconChild = 1;

  engine::Text* itemnumtext = nullptr;
  engine::GameObject* Texttmp = nullptr;  // holder of the count label
  std::int32_t itemOX = 0;                // 1: holds a stack
  std::int32_t itemNum = 0;
  std::int32_t itemcode = 0;
  std::int32_t Ray_Choice = 0;            // this slot's index, 0..17
  InventoryChoice* rayCamera = nullptr;  // the field's dispatcher, as the inventory sees it
  engine::PrefabPtr Prefab;               // field template of the kind
  game::slot1_6* slot123456 = nullptr;    // the mirroring quick slot (slots 0..5)
  game::select* select = nullptr;         // the inventory selection frame
  std::int32_t playerItem = 0;
  BoxSwapPort* boxmanager = nullptr;
  bool boxOn = false;                     // the storage box page is open
  bool selectbool = false;
  engine::Sound* plussound = nullptr;
  engine::Sound* minussound = nullptr;

  void awake() override;

  void OnClick();
  void ItemManager();
  void itemnumText();
  void slotfalse();
  void selectfalsedef();

  // Our own: the quick slot that mirrors this one, or null for slots 6..17.
  slot1_6* mirror() const;
  bool isMirrored() const { return Ray_Choice >= 0 && Ray_Choice < kQuickSlotCount; }

 private:
  void cancelChoice();
  void choose();
  void empty();
};

}  // namespace game

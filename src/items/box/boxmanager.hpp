#pragma once
// The box page's controller. The player taps one inventory slot and one box place, in either
// order: two stacks of one kind merge into the side tapped second (no cap), anything else is
// exchanged, icons and the quick-bar mirror following their stacks. Two taps on one side do
// nothing. The close control copies the places back into the box.
#include <cstdint>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "items/box_swap_port.hpp"

namespace engine {
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class InventoryChoice;
class box;
class boxslot;
class slot;

class boxmanager : public engine::Component, public BoxSwapPort {
 public:
  static constexpr std::int32_t kNoSide = 0;
  static constexpr std::int32_t kInventorySide = 1;
  static constexpr std::int32_t kBoxSide = 2;
  static constexpr float kCloseDelay = 0.1f;
  static constexpr int kPlacesPerPage = 24;
  static constexpr int kPageCount = 3;  // 24 + 24 + 21 places
  static constexpr float kIconLift = 24.0f;  // icons sit above the count, as in the inventory

  std::int32_t click1 = kNoSide;
  std::int32_t click2 = kNoSide;
  engine::GameObject* invenparent = nullptr;  // the inventory slot list
  engine::GameObject* boxparent = nullptr;    // the box page's place list
  engine::GameObject* slotparent = nullptr;   // the quick bar
  std::int32_t invenitemOX = 0;
  std::int32_t invenitemNum = 0;
  std::int32_t invenitemcode = 0;
  std::int32_t invenplayeritem = 0;
  engine::PrefabPtr invenprefab;
  std::int32_t invenchoice = 0;
  engine::GameObject* invenselect = nullptr;  // the inventory-side marker's frame
  std::int32_t boxitemOX = 0;
  std::int32_t boxitemNum = 0;
  std::int32_t boxitemcode = 0;
  std::int32_t boxplayeritem = 0;
  engine::PrefabPtr boxprefab;
  std::int32_t boxchoice = 0;
  engine::GameObject* boxselect = nullptr;    // the box-side marker's frame
  game::box* choosebox = nullptr;             // the box whose page is open
  engine::GameObject* realinvenselect = nullptr;
  engine::GameObject* invenX = nullptr;
  engine::GameObject* drag = nullptr;
  engine::Sound* XAudio = nullptr;
  // Where the inventory panel returns when the page closes (canvas units).
  engine::Vec3 invenpos{620, 60, 0};

  // Our own wiring and state.
  InventoryChoice* rayCamera = nullptr;  // the chosen item, cleared when its stack leaves
  FarmState* farm = nullptr;
  engine::Text* pageText = nullptr;      // "1/3"
  int page = 0;

  void inventorySlotTapped(slot& tapped) override;
  void boxSlotTapped(boxslot& tapped);
  void swapitem();
  void invokeClickX();
  void clickX();

  // Our own: the places are shown a page at a time.
  void showPage(int index);
  void nextPage();
  void previousPage();
  // Called by the box as its page opens: no pair pending, the first page, where the inventory
  // selection frame stood and which sibling the inventory panel was.
  void opened(bool selectionWasShown, int inventorySiblingIndex);

 private:
  void recordSide(std::int32_t side, engine::GameObject* marker, const engine::GameObject& on);
  void endPair();
  void mergeIntoInventory(slot& inventorySlot, boxslot& place);
  void mergeIntoBox(slot& inventorySlot, boxslot& place);
  void exchange(slot& inventorySlot, boxslot& place);
  void forgetChoiceOf(slot& changed);

  bool selectionWasShown_ = false;
  bool choiceCleared_ = false;
  int inventorySiblingIndex_ = -1;
};

}  // namespace game

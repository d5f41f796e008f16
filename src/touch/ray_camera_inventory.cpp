// Adding units to the inventory and counting them towards medals.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "touch/ray_camera.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_item_codes.hpp"

namespace game {
namespace {

constexpr const char* kStackFullLine = "아이템이 다 찼습니다.";

engine::PrefabPtr fieldTemplateOf(const engine::GameObject* icon) {
  if (icon == nullptr) return nullptr;
  const auto* record = icon->getComponent<item>();
  return record != nullptr ? record->ItemPrefab : nullptr;
}

// An inventory slot and its quick-bar mirror take a unit the same way.
template <class Box>
void addOneUnit(Box& box, std::int32_t code, std::int32_t playerItem, engine::GameObject* icon) {
  box.itemOX = 1;
  box.itemNum += 1;
  box.itemcode = code;
  box.itemnumText();
  box.Prefab = fieldTemplateOf(icon);
  box.playerItem = playerItem;
}

}  // namespace

void rayCamera::rememberIncoming(std::int32_t code, std::int32_t playerItem,
                                 engine::GameObject* icon) {
  Code = code;
  Slot_playeritem = playerItem;
  if (icon != nullptr) target.reset(icon);
}

void rayCamera::setChoice(std::int32_t playerItem, std::int32_t slotIndex) {
  Playeritem = playerItem;
  Choice = slotIndex;
}

void rayCamera::clearChosenCategory() { Playeritem = 0; }

void rayCamera::setGate(std::int32_t gate) { inventoryOn = gate; }

void rayCamera::attachSlots(std::span<slot* const> slots, std::span<slot1_6* const> quickSlots) {
  std::copy_n(slots.begin(), std::min(slots.size(), itembox.size()), itembox.begin());
  std::copy_n(quickSlots.begin(), std::min(quickSlots.size(), slotbox.size()), slotbox.begin());
}

std::int32_t rayCamera::Additem(std::int32_t code, engine::GameObject* icon,
                                std::int32_t playerItem) {
  if (Len <= 0) return 0;
  // Codes start at 1; a free slot carries code 0, so a unit of "code 0" would join a slot that
  // holds nothing and make it look like a stack.
  if (code < 1) return 0;
  const auto searched = static_cast<std::size_t>(std::min<std::int32_t>(Len, slot::kSlotCount));

  // A kind that already has a stack always joins it: never a second stack, never past the cap.
  for (std::size_t i = 0; i < searched; ++i) {
    slot* box = itembox[i];
    if (box == nullptr || box->itemcode != code) continue;
    if (box->itemNum >= kStackCap) {
      engine::log(kStackFullLine);
      return 0;
    }
    box->itemNum += 1;
    box->itemnumText();
    achiveSet(code, 1);
    if (slot1_6* quick = i < slotbox.size() ? slotbox[i] : nullptr) {
      quick->itemNum += 1;
      quick->itemnumText();
    }
    return 1;
  }

  for (std::size_t j = 0; j < searched; ++j) {
    slot* box = itembox[j];
    if (box == nullptr || box->itemOX != 0) continue;
    AdditemIn(*box, code, playerItem, icon);
    inventoryIcon(icon, *box);
    achiveSet(code, 1);
    if (slot1_6* quick = j < slotbox.size() ? slotbox[j] : nullptr) {
      AdditemInslot(*quick, code, playerItem, icon);
      slotIcon(icon, *quick);
      Icon1.reset();
    }
    return 1;
  }
  return 0;  // every slot holds another kind: the caller shows its own full page
}

void rayCamera::AdditemIn(slot& box, std::int32_t code, std::int32_t playerItem,
                          engine::GameObject* icon) {
  addOneUnit(box, code, playerItem, icon);
}

void rayCamera::AdditemInslot(slot1_6& box, std::int32_t code, std::int32_t playerItem,
                              engine::GameObject* icon) {
  addOneUnit(box, code, playerItem, icon);
}

void rayCamera::inventoryIcon(engine::GameObject* icon, slot& box) {
  if (icon == nullptr || !icon->prefab()) return;
  // The copy is the slot's child 1, drawn over the slot's own picture.
  engine::GameObject& copy = engine::instantiate(icon->prefab(), box.gameObject());
  copy.setLocalPosition({0, kIconLift, 0});
  copy.setActive(true);
  Icon1.reset(&copy);
}

void rayCamera::slotIcon(engine::GameObject* icon, slot1_6& box) {
  if (icon == nullptr || !icon->prefab()) return;
  engine::GameObject& copy = engine::instantiate(icon->prefab(), box.gameObject());
  copy.setLocalPosition({0, kIconLift, 0});
  copy.setActive(true);
  box.slotIcon.reset(&copy);
}

void rayCamera::achiveSet(std::int32_t code, std::int32_t itemNum) {
  using namespace medalcodes;
  if (contains(kFarmThings, code)) {
    countTriple(medallist3, kFarmThingMedals.first, itemNum);
  } else if (contains(kGardenThings, code)) {
    countTriple(medallist3, kGardenThingMedals.first, itemNum);
  } else if (code >= kFirstProduce && code <= kLastProduce) {
    if (code == 14) countTriple(medallist2, kProduce14Medals.first, itemNum);
    if (code == 15) countTriple(medallist2, kProduce15Medals.first, itemNum);
    if (code == 16) countTriple(medallist2, kProduce16Medals.first, itemNum);
    countTriple(medallist2, kHarvestMedals.first, itemNum);
  }
}

void rayCamera::countTriple(engine::GameObject* list, int firstChild, std::int32_t itemNum) {
  if (list == nullptr) return;
  for (int offset = 0; offset < 3; ++offset) {
    engine::GameObject* holder = list->child(static_cast<std::size_t>(firstChild + offset));
    if (holder == nullptr) continue;
    if (auto* counted = holder->getComponent<medal>()) counted->nowCount(itemNum);
  }
}

}  // namespace game

/*
 * Moves stacks between the inventory panel and the open box, one pair of taps at a time. A tap
 * copies its stack's fields into the manager, recordSide files the side in click1 or click2, and
 * swapitem picks a merge or an exchange once both are set. The moves work on the live slots, found
 * again by index, and carry the quick-bar mirror, the icons and the dispatcher's choice along.
 * opened resets this state when the page opens; clickX writes the places into choosebox's records
 * and lowers boxOn last.
 */
#include "items/box/boxmanager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "common/farm_state.hpp"
#include "common/page_show.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "items/box/box.hpp"
#include "items/box/box_icons.hpp"
#include "items/box/boxslot.hpp"
#include "items/inventory_choice.hpp"
#include "items/select.hpp"
#include "items/selection_marker.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "items/slotselect.hpp"

namespace game {
namespace {

slot* inventorySlotAt(const engine::GameObject* list, std::int32_t index) {
  if (list == nullptr || index < 0) return nullptr;
  engine::GameObject* holder = list->child(static_cast<std::size_t>(index));
  return holder != nullptr ? holder->getComponent<slot>() : nullptr;
}

boxslot* placeAt(const engine::GameObject* list, std::int32_t index) {
  if (list == nullptr || index < 0) return nullptr;
  engine::GameObject* holder = list->child(static_cast<std::size_t>(index));
  return holder != nullptr ? holder->getComponent<boxslot>() : nullptr;
}

// What one side of a swap holds.
struct Stack {
  std::int32_t itemOX = 0;
  std::int32_t itemNum = 0;
  std::int32_t itemcode = 0;
  std::int32_t playeritem = 0;
  engine::PrefabPtr prefab;
};

// Serves slot and slot1_6, which both name their members playerItem and Prefab; boxslot spells
// them playeritem and prefab and takes the plain overload below, which wins over the template.
template <class Slot>
void putStack(Slot& into, const Stack& stack) {
  into.itemOX = stack.itemOX;
  into.itemNum = stack.itemNum;
  into.itemcode = stack.itemcode;
  into.playerItem = stack.playeritem;
  into.Prefab = stack.prefab;
  into.itemnumText();
}

void putStack(boxslot& into, const Stack& stack) {
  into.itemOX = stack.itemOX;
  into.itemNum = stack.itemNum;
  into.itemcode = stack.itemcode;
  into.playeritem = stack.playeritem;
  into.prefab = stack.prefab;
  into.itemnumText();
}

// Adds in 64 bits because a 32-bit sum could overflow before it was compared: 2147483647 + 1 gives
// 2147483648 here, and the answer is false.
bool sumFits(std::int32_t a, std::int32_t b) {
  return static_cast<std::int64_t>(a) + b <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// ---- a tap on either side ----------------------------------------------------------------------

void boxmanager::inventorySlotTapped(slot& tapped) {
  invenitemOX = tapped.itemOX;
  invenitemNum = tapped.itemNum;
  invenitemcode = tapped.itemcode;
  invenplayeritem = tapped.playerItem;
  invenprefab = tapped.Prefab;
  invenchoice = tapped.Ray_Choice;
  // The copied fields and the side must both be in place before swapitem runs, since this tap may
  // complete the pair.
  recordSide(kInventorySide, invenselect, tapped.gameObject());
  swapitem();
}

void boxmanager::boxSlotTapped(boxslot& tapped) {
  boxitemOX = tapped.itemOX;
  boxitemNum = tapped.itemNum;
  boxitemcode = tapped.itemcode;
  boxplayeritem = tapped.playeritem;
  boxprefab = tapped.prefab;
  boxchoice = tapped.choicenum;
  recordSide(kBoxSide, boxselect, tapped.gameObject());
  swapitem();
}

// The first tap fills click1 and the next one click2, so in a merge click1 is the source and
// click2 the target.
void boxmanager::recordSide(std::int32_t side, engine::GameObject* marker, const engine::GameObject& on) {
  if (click1 != kNoSide) click2 = side;
  else click1 = side;
  if (marker != nullptr) showFrameOn(*marker, on);
}

void boxmanager::swapitem() {
  if (click2 == kNoSide) return;  // the first tap of a pair waits for the second
  if (click1 != click2) {
    slot* inventorySlot = inventorySlotAt(invenparent, invenchoice);
    boxslot* place = placeAt(boxparent, boxchoice);
    if (inventorySlot != nullptr && place != nullptr) {
      // Code 0 never merges, so a pair with an empty side goes to exchange. Tapping a box stack of
      // 5 and then an inventory stack of 3 of the same kind leaves 8 in the inventory slot and the
      // place cleared.
      if (invenitemcode != 0 && invenitemcode == boxitemcode) {
        if (click1 == kBoxSide) mergeIntoInventory(*inventorySlot, *place);
        else mergeIntoBox(*inventorySlot, *place);
      } else {
        exchange(*inventorySlot, *place);
      }
    }
  }
  // Reached after same-side pairs and refused merges too, so the next tap starts a new pair.
  endPair();
}

void boxmanager::endPair() {
  click1 = kNoSide;
  click2 = kNoSide;
  if (invenselect != nullptr) hideFrame(*invenselect);
  if (boxselect != nullptr) hideFrame(*boxselect);
}

// ---- the three moves --------------------------------------------------------------------------

void boxmanager::mergeIntoInventory(slot& inventorySlot, boxslot& place) {
  // Merged stacks have no cap, but a count must stay a count.
  if (!sumFits(inventorySlot.itemNum, place.itemNum)) return;
  const Stack merged{place.itemOX, inventorySlot.itemNum + place.itemNum, place.itemcode, place.playeritem,
                     place.prefab};
  // The slot keeps its kind, so its icon stays and a choice resting on it is not dropped.
  putStack(inventorySlot, merged);
  if (slot1_6* quick = inventorySlot.mirror()) putStack(*quick, merged);
  place.clear();
}

void boxmanager::mergeIntoBox(slot& inventorySlot, boxslot& place) {
  if (!sumFits(inventorySlot.itemNum, place.itemNum)) return;
  putStack(place, Stack{inventorySlot.itemOX, place.itemNum + inventorySlot.itemNum, inventorySlot.itemcode,
                        inventorySlot.playerItem, inventorySlot.Prefab});
  putStack(inventorySlot, Stack{});
  // putStack moves no icon, so the emptied slot and its mirror each need theirs taken away
  // separately.
  boxicons::removeFrom(inventorySlot.gameObject());
  if (slot1_6* quick = inventorySlot.mirror()) {
    putStack(*quick, Stack{});
    quick->DestroyslotIcon();
  }
  forgetChoiceOf(inventorySlot);
}

void boxmanager::exchange(slot& inventorySlot, boxslot& place) {
  const Stack fromInventory{inventorySlot.itemOX, inventorySlot.itemNum, inventorySlot.itemcode,
                            inventorySlot.playerItem, inventorySlot.Prefab};
  const Stack fromBox{place.itemOX, place.itemNum, place.itemcode, place.playeritem, place.prefab};
  // Both icons are looked up before either moves. With an empty place, a lookup after the first
  // move would find the inventory's own icon there and send it straight back.
  engine::GameObject* inventoryIcon = boxicons::iconIn(inventorySlot.gameObject());
  engine::GameObject* boxIcon = boxicons::iconIn(place.gameObject());

  putStack(inventorySlot, fromBox);
  putStack(place, fromInventory);
  if (inventoryIcon != nullptr) boxicons::moveInto(*inventoryIcon, place.gameObject());
  if (boxIcon != nullptr) boxicons::moveInto(*boxIcon, inventorySlot.gameObject());
  if (slot1_6* quick = inventorySlot.mirror()) {
    putStack(*quick, fromBox);
    quick->DestroyslotIcon();
    // The mirror gets a copy because the icon object itself now stands in the inventory slot; an
    // empty box place leaves the mirror without one.
    if (boxIcon != nullptr) quick->slotIcon.reset(boxicons::copyInto(*boxIcon, quick->gameObject()));
  }
  const bool changed = fromInventory.itemcode != fromBox.itemcode || fromInventory.itemNum != fromBox.itemNum;
  if (changed) forgetChoiceOf(inventorySlot);
}

void boxmanager::forgetChoiceOf(slot& changed) {
  // The chosen stack has left its slot: a tap on the field must not place whatever came in.
  if (rayCamera == nullptr || rayCamera->chosenCategory() == 0 ||
      rayCamera->chosenSlotIndex() != changed.Ray_Choice)
    return;
  rayCamera->setChoice(0, 0);
  changed.selectbool = false;
  if (slot1_6* quick = changed.mirror()) quick->selectbool = false;
  if (changed.select != nullptr && changed.select->slotselect != nullptr) changed.select->slotselect->hide();
  choiceCleared_ = true;
}

// ---- pages of places ------------------------------------------------------------------------------

void boxmanager::showPage(int index) {
  page = std::clamp(index, 0, kPageCount - 1);
  if (boxparent != nullptr) {
    const auto& places = boxparent->children();
    // Integer division gives the page: place 23 is on page 0, place 24 on page 1, and place 68,
    // the last of 69, on page 2.
    for (std::size_t i = 0; i < places.size(); ++i)
      places[i]->setActive(static_cast<int>(i) / kPlacesPerPage == page);
  }
  if (pageText != nullptr) pageText->setText(fmt::format("{}/{}", page + 1, kPageCount));
  // A box place chosen first is now out of sight; the pair starts again.
  if (click1 == kBoxSide) endPair();
}

// Wraps round: after page 2 comes 0, and previousPage goes from 0 to 2.
void boxmanager::nextPage() { showPage(page + 1 < kPageCount ? page + 1 : 0); }

void boxmanager::previousPage() { showPage(page > 0 ? page - 1 : kPageCount - 1); }

void boxmanager::opened(bool selectionWasShown, int inventorySiblingIndex) {
  selectionWasShown_ = selectionWasShown;
  inventorySiblingIndex_ = inventorySiblingIndex;
  choiceCleared_ = false;
  endPair();
  showPage(0);
}

// ---- closing ------------------------------------------------------------------------------------

void boxmanager::invokeClickX() { engine::invoke(*this, kCloseDelay, &boxmanager::clickX); }

void boxmanager::clickX() {
  box* storage = choosebox;
  // A second close control press lands after the page has closed: nothing is open to copy.
  if (storage == nullptr || (farm != nullptr && !farm->boxOn)) return;
  playSound(XAudio);
  setShown(drag, true);
  // Cleared in a pass of its own, so that no record still refers to an icon that has since moved
  // to another place or into the inventory.
  for (boxitem& record : storage->itemarray) record.Icon.reset();
  for (std::size_t j = 0; j < storage->itemarray.size(); ++j) {
    const boxslot* place = placeAt(boxparent, static_cast<std::int32_t>(j));
    if (place == nullptr) continue;
    boxitem& record = storage->itemarray[j];
    record.itemOX = place->itemOX;
    record.itemNum = place->itemNum;
    record.itemcode = place->itemcode;
    record.playeritem = place->playeritem;
    record.prefab = place->prefab;
    // An emptied place has no live icon, so its record's Icon ends up empty.
    record.Icon.reset(boxicons::iconIn(place->gameObject()));
  }
  if (invenparent != nullptr) {
    for (engine::GameObject* child : invenparent->children())
      if (auto* each = child->getComponent<slot>()) each->boxOn = false;
  }
  setShown(storage->Box, false);
  endPair();
  if (invenparent != nullptr) {
    invenparent->setLocalPosition(invenpos);
    if (inventorySiblingIndex_ >= 0) invenparent->setSiblingIndex(inventorySiblingIndex_);
    setShown(invenparent, false);
  }
  // The frame comes back on the chosen slot; a choice that left with its stack stays gone.
  setShown(realinvenselect, selectionWasShown_ && !choiceCleared_);
  setShown(invenX, true);
  // Lowered only once the records are complete, since saves are held back while it is raised; a
  // repeated call then returns at the test on top.
  if (farm != nullptr) farm->boxOn = false;
}

}  // namespace game

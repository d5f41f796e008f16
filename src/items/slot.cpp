/*
 * Turns taps on an inventory stack into the player's current choice and takes units from the
 * stack. A tap goes to the box manager while the box page is open, does nothing on a free slot,
 * and otherwise toggles the choice, which is kept in selectbool, the selection frames and
 * rayCamera together. Spending the last unit leads from ItemManager into empty(), which also drops
 * the choice.
 */
#include "items/slot.hpp"

#include "common/page_show.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "items/stack_count_text.hpp"
#include "items/box_swap_port.hpp"
#include "items/inventory_choice.hpp"
#include "items/select.hpp"
#include "items/slot1_6.hpp"
#include "items/slotselect.hpp"

namespace game {

void slot::awake() {
  if (itemnumtext == nullptr && Texttmp != nullptr) itemnumtext = Texttmp->getComponent<engine::Text>();
}

// May be null for slots 0..5 too, when no quick slot is wired, so callers test the result.
slot1_6* slot::mirror() const { return isMirrored() ? slot123456 : nullptr; }

void slot::OnClick() {
  if (boxOn) {
    // The box page owns inventory taps while it is open; the choice stays as it was.
    if (boxmanager != nullptr) boxmanager->inventorySlotTapped(*this);
    return;
  }
  if (itemOX != 1) return;
  if (selectbool) {
    cancelChoice();
    return;
  }
  choose();
}

void slot::cancelChoice() {
  if (isMirrored() && select != nullptr && select->slotselect != nullptr) select->slotselect->hide();
  playSound(minussound);
  if (rayCamera != nullptr) rayCamera->setChoice(0, 0);
  if (select != nullptr) select->hide();
  selectbool = false;
}

void slot::choose() {
  game::slotselect* quickFrame = select != nullptr ? select->slotselect : nullptr;
  if (!isMirrored()) {
    if (quickFrame != nullptr) quickFrame->hide();
  } else {
    slotfalse();
    if (quickFrame != nullptr && slot123456 != nullptr) quickFrame->showOn(slot123456->gameObject());
  }
  // Clears this slot's own flag along with the others, so selectbool may be set to true only after
  // this call.
  selectfalsedef();
  playSound(plussound);
  if (rayCamera != nullptr) rayCamera->setChoice(playerItem, Ray_Choice);
  if (select != nullptr) select->showOn(gameObject());
  selectbool = true;
}

// Takes one unit: a stack of 3 becomes 2 here and in the quick slot, while a stack of 1 reaches 0
// and is emptied. The quick count is lowered rather than copied, so both counts must agree
// beforehand.
void slot::ItemManager() {
  // A free slot has nothing to give: counting it down would leave a stack of no units that no
  // later spending ever empties.
  if (itemOX != 1 || itemNum <= 0) return;
  itemNum -= 1;
  itemnumText();
  slot1_6* quick = mirror();
  if (quick != nullptr) {
    quick->itemNum -= 1;
    quick->itemnumText();
  }
  if (itemNum != 0) return;
  empty();
}

void slot::empty() {
  // Whichever stack runs out, the choice goes with it: with category 0 no tap uses Choice.
  itemOX = 0;
  itemcode = 0;
  if (rayCamera != nullptr) rayCamera->clearChosenCategory();
  itemnumText();
  if (engine::GameObject* icon = gameObject().child(kIconChild)) scene().destroy(*icon);
  if (select != nullptr) select->hide();
  selectbool = false;

  // Slots 6..17 are finished here; the rest repeat the clearing on the quick slot.
  slot1_6* quick = mirror();
  if (quick == nullptr) return;
  if (select != nullptr && select->slotselect != nullptr) select->slotselect->hide();
  quick->itemOX = 0;
  quick->itemcode = 0;
  if (rayCamera != nullptr) rayCamera->clearChosenCategory();
  quick->itemnumText();
  quick->DestroyslotIcon();
}

void slot::itemnumText() {
  if (itemnumtext != nullptr) itemnumtext->setText(stackCountText(itemNum));
}

void slot::slotfalse() {
  if (rayCamera == nullptr) return;
  for (slot1_6* quick : rayCamera->quickSlots())
    if (quick != nullptr) quick->selectbool = false;
}

void slot::selectfalsedef() {
  if (rayCamera == nullptr) return;
  for (slot* each : rayCamera->inventorySlots())
    if (each != nullptr) each->selectbool = false;
}

}  // namespace game

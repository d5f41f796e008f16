/*
 * Lets a tap on the quick bar choose or drop a stack, moving the quick frame and the inventory
 * frame together. The inventory frame is reached through slotselect, and rayCamera receives the
 * choice, or zeros when it is dropped.
 */
#include "items/slot1_6.hpp"

#include "common/page_show.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "items/stack_count_text.hpp"
#include "items/inventory_choice.hpp"
#include "items/select.hpp"
#include "items/slotselect.hpp"

namespace game {

void slot1_6::OnClick() {
  if (itemOX != 1) return;
  game::select* inventoryFrame = slotselect != nullptr ? slotselect->select : nullptr;
  if (selectbool) {
    if (slotselect != nullptr) slotselect->hide();
    if (inventoryFrame != nullptr) inventoryFrame->hide();
    playSound(minussound);
    if (rayCamera != nullptr) rayCamera->setChoice(0, 0);
    selectbool = false;
    return;
  }
  // Clears this slot's flag as well, so selectbool is set again at the end.
  slotfalse();
  if (slotselect != nullptr) slotselect->showOn(gameObject());
  // inventoryFrame is non-null only if slotselect is, so slotselect->inven needs no further null
  // test.
  if (inventoryFrame != nullptr && slotselect->inven != nullptr) {
    if (engine::GameObject* mirrored = slotselect->inven->child(static_cast<std::size_t>(Ray_Choice)))
      inventoryFrame->showOn(*mirrored);
  }
  playSound(plussound);
  if (rayCamera != nullptr) rayCamera->setChoice(playerItem, Ray_Choice);
  selectbool = true;
}

void slot1_6::itemnumText() {
  if (itemnumtext != nullptr) itemnumtext->setText(stackCountText(itemNum));
}

void slot1_6::slotfalse() {
  if (rayCamera == nullptr) return;
  for (slot1_6* quick : rayCamera->quickSlots())
    if (quick != nullptr) quick->selectbool = false;
}

void slot1_6::DestroyslotIcon() {
  if (engine::GameObject* icon = slotIcon.get()) scene().destroy(*icon);
  // Forgets the destroyed icon, so a second call finds nothing to destroy.
  slotIcon.reset();
}

}  // namespace game

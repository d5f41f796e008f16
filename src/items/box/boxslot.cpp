/*
 * Passes taps on a box place to its manager and keeps the count label in step with itemNum.
 */
#include "items/box/boxslot.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "items/stack_count_text.hpp"
#include "items/box/box_icons.hpp"
#include "items/box/boxmanager.hpp"

namespace game {

void boxslot::OnClick() {
  if (boxmanager != nullptr) boxmanager->boxSlotTapped(*this);
}

void boxslot::itemnumText() {
  if (itemnumtext != nullptr) itemnumtext->setText(stackCountText(itemNum));
}

void boxslot::clear() {
  itemOX = 0;
  itemNum = 0;
  itemcode = 0;
  playeritem = 0;
  prefab = nullptr;
  // Must follow the zeroing of itemNum, because the label text is made from that field.
  itemnumText();
  boxicons::removeFrom(gameObject());
}

}  // namespace game

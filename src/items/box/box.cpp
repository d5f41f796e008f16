#include "items/box/box.hpp"

#include <algorithm>

#include "common/farm_state.hpp"
#include "common/page_show.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/draw_order.hpp"
#include "items/box/box_icons.hpp"
#include "items/box/boxmanager.hpp"
#include "items/box/boxslot.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

int siblingIndexOf(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  if (parent == nullptr) return -1;
  const auto& siblings = parent->children();
  const auto at = std::find(siblings.begin(), siblings.end(), &object);
  return at == siblings.end() ? -1 : static_cast<int>(at - siblings.begin());
}

// The place shows the record's stack and exactly the record's icon. A record fresh from a load
// holds the catalogue's icon object, which is never moved: the place gets its own copy.
void showRecordIn(boxitem& record, boxslot& place) {
  place.itemOX = record.itemOX;
  place.itemNum = record.itemNum;
  place.itemcode = record.itemcode;
  place.playeritem = record.playeritem;
  place.prefab = record.prefab;
  place.itemnumText();

  engine::GameObject& holder = place.gameObject();
  engine::GameObject* wanted = record.Icon.get();
  if (wanted != nullptr && wanted->isDestroyed()) wanted = nullptr;
  if (wanted != nullptr && wanted->parent() != &holder) {
    wanted = boxicons::copyInto(*wanted, holder);
    record.Icon.reset(wanted);
  }
  for (engine::GameObject* other : holder.children()) {
    if (other == wanted || other == place.Texttmp || other->isDestroyed()) continue;
    holder.scene().destroy(*other);
  }
  if (wanted != nullptr) boxicons::moveInto(*wanted, holder);
}

}  // namespace

void box::start() { layernum(); }

void box::layernum() {
  engine::GameObject* picture = gameObject().child(kPictureChild);
  auto* sprite = picture != nullptr ? picture->getComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite != nullptr) sprite->sortingOrder = drawOrderFromHeight(gameObject().position().y);
}

bool box::isOpen() const { return farm != nullptr && farm->boxOn; }

void box::boxdef() {
  // Opening again while the page is open would copy the places as they were at the opening over
  // the page, and every stack moved since would be lost or doubled.
  if (isOpen() || boxobject == nullptr || manager == nullptr) return;
  playSound(clickAudio);
  setShown(drag, false);
  for (std::size_t i = 0; i < itemarray.size(); ++i) {
    engine::GameObject* holder = boxobject->child(i);
    auto* place = holder != nullptr ? holder->getComponent<boxslot>() : nullptr;
    if (place != nullptr) showRecordIn(itemarray[i], *place);
  }
  manager->choosebox = this;
  setShown(Box, true);

  // The inventory stands beside the box, over the box page's cover.
  int inventoryIndex = -1;
  if (inventory != nullptr) {
    inventoryIndex = siblingIndexOf(*inventory);
    inventory->setLocalPosition(invenpos);
    if (inventory->parent() != nullptr)
      inventory->setSiblingIndex(static_cast<int>(inventory->parent()->children().size()));
    for (engine::GameObject* child : inventory->children())
      if (auto* each = child->getComponent<slot>()) each->boxOn = true;
  }
  firstbool = true;
  setShown(inventory, true);
  const bool selectionShown = invenselect != nullptr && invenselect->activeSelf();
  setShown(invenselect, false);
  manager->opened(selectionShown, inventoryIndex);

  // The farm as it stands is written now: while the page is open nothing is saved, and a quit
  // or a crash before the page closes comes back to exactly this.
  if (save) save();
  if (farm != nullptr) farm->boxOn = true;
  setShown(invenX, false);
}

}  // namespace game

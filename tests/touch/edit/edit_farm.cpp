/*
 * Puts the farm scene into known states for the edit-mode tests and plays the player's part in it.
 * SetUp has to run first, because it stores the scene in farm_, through which the other helpers
 * find its objects. Entering and leaving edit mode click the scene's own buttons, while placing an
 * object or filling the inventory goes straight to the item catalogue.
 */
#include "touch/edit/edit_farm.hpp"

#include "engine/ui/selectable.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/inven_director.hpp"
#include "items/item.hpp"
#include "touch/ray_camera.hpp"

namespace edittest {

void EditFarm::SetUp() {
  farm_ = &buildFarm();
  frame();
  // The inventory greets the player open; put it away so the field takes touches.
  farm_->inventoryButton->onClick();
  advance(0.3f);
}

void EditFarm::enterEditMode() {
  engine::GameObject* button = editMode().duckui->findChild("editButton");
  ASSERT_NE(button, nullptr);
  button->getComponent<engine::Button>()->click();
  frame();
}

void EditFarm::leaveEditMode() {
  editMode().endbutton->getComponent<engine::Button>()->click();
  advance(0.2f);
}

engine::GameObject& EditFarm::decoration(std::size_t index) {
  return *farm_->itemlistobj->child(index);
}

game::dragcollision& EditFarm::footprintOf(engine::GameObject& object) {
  return *object.getComponent<game::dragcollision>();
}

engine::GameObject& EditFarm::placeAt(int code, int row, int column) {
  engine::GameObject* entry = game::catalogueEntryOf(*farm_->itemdatalist, code);
  engine::GameObject* icon = game::catalogueIconOf(*entry);
  const engine::Vec3 point = game::latticePoint(row, column);
  engine::GameObject& placed = engine::instantiate(icon->getComponent<game::item>()->ItemPrefab,
                                                   *farm_->itemlistobj, {point.x, point.y, -3});
  fixedSteps(1);  // the physics learns where it stands
  return placed;
}

// Press, move and lift each get a frame of their own so they are read as separate phases. The
// finger starts from kDragStart again on each call, so repeated calls add up to several steps.
void EditFarm::dragBy(engine::Vec2 by, float dt) {
  touchDownScreen(kDragStart);
  frame(dt);
  touchMoveScreen(kDragStart + by);
  frame(dt);
  touchUpScreen(kDragStart + by);
  frame(dt);
}

// Uses eighteen different codes, 40 to 57, because units of one kind share a slot and would leave
// others free.
void EditFarm::fillInventory() {
  auto* dispatcher = farm_->camera->gameObject().getComponent<game::rayCamera>();
  // Kinds from 40 on: neither the starting egg nor the bench (7) or the well (30) tests return.
  for (int code = 40; code < 40 + 18; ++code) {
    engine::GameObject* icon = game::catalogueIconOf(*game::catalogueEntryOf(*farm_->itemdatalist, code));
    dispatcher->target.reset(icon);
    (void)dispatcher->Additem(code, icon, icon->getComponent<game::item>()->Playeritem);
  }
}

}  // namespace edittest

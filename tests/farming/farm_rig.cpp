/*
 * Builds the farm scene for each test and turns the moves tests ask for into taps on widgets,
 * calls on the inventory dispatcher or new objects in the field lists. The constructor has to
 * finish first, because it sets farm_, and nearly every helper reaches its objects through that
 * pointer. Objects are found by child name or child position, so a change to the scene's layout
 * shows up here. Most lookups are dereferenced unchecked and expect the object to exist.
 */
#include "farming/farm_rig.hpp"

#include <algorithm>

#include "ducks/feeding.hpp"
#include "engine/ui/selectable.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"
#include "update/new_update_alert.hpp"

namespace farmingtest {
namespace {

// Loaded on the first call and then shared as const by the rigs of one test process, so the
// content directory is read once rather than for each test.
const std::shared_ptr<const game::GameContent>& content() {
  static const auto loaded =
      std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return loaded;
}

}  // namespace

FarmRig::FarmRig() {
  engine::setLogEcho(false);
  // This build's update notice has tests of its own; here it counts as seen, so it neither
  // covers the field nor holds the camera still.
  game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  engine::Scene& farmScene = game().makeActiveScene("SampleScene");
  farm_ = &game::buildFarmScene(farmScene, content());
  frame();
  // The inventory greets the player open; its button puts it away and opens the field.
  tapWidget(hudButton("Inven_director"));
  frames(10);
}

game::rayCamera& FarmRig::dispatcher() {
  return *farm_->camera->gameObject().getComponent<game::rayCamera>();
}

game::slot& FarmRig::slotAt(int index) { return *dispatcher().itembox[static_cast<std::size_t>(index)]; }

// Sums over all stacks, so produce split between slots counts in full; null boxes are skipped.
std::int32_t FarmRig::countOf(int code) {
  std::int32_t sum = 0;
  for (game::slot* box : dispatcher().itembox)
    if (box != nullptr && box->itemcode == code) sum += box->itemNum;
  return sum;
}

// The feed counter is found by position, as the second child of the duck UI.
game::feeding& FarmRig::feed() { return *farm_->duckUIobj->child(1)->getComponent<game::feeding>(); }

// Each unit is an Additem call of its own that must return 1, so a failure part way leaves the
// earlier units in place. A failed ASSERT leaves only this function; the calling test runs on.
void FarmRig::give(int code, int units) {
  engine::GameObject* entry = game::catalogueEntryOf(*farm_->itemdatalist, code);
  engine::GameObject* icon = entry != nullptr ? game::catalogueIconOf(*entry) : nullptr;
  ASSERT_NE(icon, nullptr) << "no icon for code " << code;
  const auto* record = icon->getComponent<game::item>();
  for (int i = 0; i < units; ++i) {
    dispatcher().target.reset(icon);
    ASSERT_EQ(dispatcher().Additem(code, icon, record->Playeritem), 1) << "code " << code;
  }
}

// The code rises with each gift, so no two units from this loop share a code and could stack
// together.
void FarmRig::fillInventory() {
  int code = 20;
  for (game::slot* box : dispatcher().itembox) {
    if (box->itemOX == 1) continue;
    give(code++, 1);
  }
}

void FarmRig::chooseQuickSlot(int index) {
  tapWidget(*farm_->duckUIobj->findChild("quickBar/slot1_6_" + std::to_string(index)));
}

// Children whose life has ended can still be in the list, so they are left out.
std::vector<game::seeditem*> FarmRig::crops() {
  std::vector<game::seeditem*> out;
  for (engine::GameObject* child : farm_->cropitemlist->children())
    if (child->life().alive()) out.push_back(child->getComponent<game::seeditem>());
  return out;
}

std::vector<game::appletree*> FarmRig::trees() {
  std::vector<game::appletree*> out;
  for (engine::GameObject* child : farm_->treeitemlist->children())
    out.push_back(child->getComponent<game::appletree>());
  return out;
}

std::vector<engine::GameObject*> FarmRig::wateredGround() {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* child : farm_->itemlistobj->children())
    if (child->compareTag("wetbottom")) out.push_back(child);
  return out;
}

// The template's position is the produce code less 11: 11 takes child 0 and 16 takes child 5. The
// z of `at` is ignored and set to -3. No seed leaves the inventory.
game::seeditem& FarmRig::plant(int produce, engine::Vec3 at) {
  engine::GameObject* kind = farm_->cropdatalist->child(static_cast<std::size_t>(produce - 11));
  engine::GameObject& crop = engine::instantiate(kind->prefab(), *farm_->cropitemlist, {at.x, at.y, -3});
  return *crop.getComponent<game::seeditem>();
}

// The prefab comes from the item record on the catalogue icon, so `code` must have an entry with
// an icon; unlike give(), nothing checks this.
game::appletree& FarmRig::placeTree(int code, engine::Vec3 at) {
  engine::GameObject* entry = game::catalogueEntryOf(*farm_->itemdatalist, code);
  const auto* record = game::catalogueIconOf(*entry)->getComponent<game::item>();
  engine::GameObject& tree = engine::instantiate(record->ItemPrefab, *farm_->treeitemlist, {at.x, at.y, -3});
  return *tree.getComponent<game::appletree>();
}

engine::GameObject& FarmRig::cropPanel() { return *farm_->pageCanvas->findChild("cropUI"); }
engine::GameObject& FarmRig::treePanel() { return *farm_->pageCanvas->findChild("treeUI"); }

// Serves both timer panels, which must keep their text as the fourth child.
std::string FarmRig::labelOf(engine::GameObject& panel) {
  return panel.child(3)->getComponent<engine::Text>()->text();
}

engine::GameObject& FarmRig::hudButton(const std::string& name) { return *farm_->duckUIobj->findChild(name); }

engine::GameObject* FarmRig::windmill() { return farm_->field->findChild("windmill"); }

engine::GameObject& FarmRig::windmillPage() { return *farm_->pageCanvas->findChild("windmillPanel"); }

// A running total; to test one action, compare the counts before and after it.
int FarmRig::soundCount(const std::string& name) const {
  const auto& played = soundsPlayed();
  return static_cast<int>(std::count(played.begin(), played.end(), name));
}

engine::Vec3 FarmRig::freeCell(int row, int column) { return game::latticePoint(row, column); }

}  // namespace farmingtest

/*
 * Builds a small farm scene around the real inventory page and gives the tests short ways to fill
 * it, read it and count sounds. The constructor wires one dispatcher into the page and the save
 * keeper, so tapped widgets, added units and loaded records all act on the same slots. Kinds are
 * loaded first because the icon list is built from them, and units are added with those icons and
 * the categories of the same catalogue. The readers return marker values for missing parts, so a
 * test fails on a comparison instead of a null pointer.
 */
#include "items/inventory_rig.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "save/cycle/jsonsave.hpp"

namespace testsupport {
namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value. If the file
// cannot be read, the failure is recorded and "{}" is parsed, since empty text would make the
// parser throw.
game::catalog::ItemCatalog loadKinds() {
  const auto text = engine::readWholeFile(std::string(DUCKISLE_CONTENT_DIR) + "/data/items.json");
  EXPECT_TRUE(text.has_value());
  return game::catalog::loadItemCatalog(nlohmann::json::parse(text.value_or("{}")));
}

// Decorations and roads that no medal counts.
constexpr std::array<int, 24> kPlainCodes = {1,  2,  3,  4,  5,  6,  10, 17, 18, 19, 31, 33,
                                             34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};

}  // namespace

// The order matters: the dispatcher and the canvas must exist before the page is built on them,
// and the page before the keeper is given its panel.
InventoryRig::InventoryRig() : kinds(loadKinds()) {
  engine::Scene& s = makeScene();
  engine::Scene::BuildBatch batch(s);
  dispatcher_ = &s.mainCamera()->gameObject().addComponent<game::rayCamera>();
  dispatcher_->farm = &farm;

  engine::GameObject& field = s.createObject("field");
  itemparent = &s.createObject("itemlistobj", &field);
  treeparent = &s.createObject("treeitemlist", &field);
  cropparent = &s.createObject("cropitemlist", &field);
  duckparent = &s.createObject("chickobjlist", &field);
  dispatcher_->itemparent = itemparent;
  dispatcher_->treeparent = treeparent;
  dispatcher_->cropparent = cropparent;
  dispatcher_->duckparent = duckparent;

  engine::GameObject& catalogues = s.createObject("catalogues");
  catalogues.setActive(false);
  itemdatalist = &s.createObject("itemdatalist", &catalogues);
  catalogue = game::buildItemCatalogueList(*itemdatalist, kinds);

  medals = game::buildMedalBoard(field, farm);
  // The lists are counted from 0, so medallist2 is index 1 and medallist3 index 2.
  dispatcher_->medallist2 = medals.lists[1];
  dispatcher_->medallist3 = medals.lists[2];

  pages = &engine::createCanvas(s, "Pages", 10);
  page = game::buildInventoryPage(canvas(), *pages, *dispatcher_);

  engine::GameObject& keeperObject = s.createObject("jsonsave");
  keeperObject.setActive(false);  // the record routines are driven by hand here
  keeper = &keeperObject.addComponent<game::jsonsave>();
  keeper->jsonAES.key = "inventory test key";
  keeper->inventory = page.panel;
  keeper->raycamera = dispatcher_;
  keeper->itemdatalist = itemdatalist;
  keeper->farm = &farm;
}

// An index out of range throws, a negative one too, as the cast turns it into a huge number.
game::slot& InventoryRig::slotAt(int index) { return *page.slots.at(static_cast<std::size_t>(index)); }

game::slot1_6& InventoryRig::quickAt(int index) {
  return *page.quickSlots.at(static_cast<std::size_t>(index));
}

// Codes start at 1 and icons at 0, so code 12 is icon 11. Code 0 has no icon and throws.
engine::GameObject& InventoryRig::iconOf(int code) {
  return *catalogue.icons.at(static_cast<std::size_t>(code - 1));
}

int InventoryRig::categoryOf(int code) const { return kinds.byCode(code).category; }

// One Additem call per unit, with target set to the icon again before each. Only the last result
// comes back: 0 can follow units that did go in, and is also the answer for zero times.
int InventoryRig::add(int code, int times) {
  int result = 0;
  for (int i = 0; i < times; ++i) {
    dispatcher_->target.reset(&iconOf(code));
    result = dispatcher_->Additem(code, &iconOf(code), categoryOf(code));
  }
  return result;
}

std::string InventoryRig::countText(int slotIndex) {
  const game::slot& box = slotAt(slotIndex);
  return box.itemnumtext ? box.itemnumtext->text() : std::string("<none>");
}

std::string InventoryRig::quickCountText(int quickIndex) {
  const game::slot1_6& box = quickAt(quickIndex);
  return box.itemnumtext ? box.itemnumtext->text() : std::string("<none>");
}

int InventoryRig::iconCodeIn(const engine::GameObject& slotObject) const {
  const engine::GameObject* icon = slotObject.child(game::slot::kIconChild);
  // A destroyed icon may still be listed as a child, so it counts as none.
  if (icon == nullptr || icon->isDestroyed()) return 0;
  const auto* record = icon->getComponent<game::item>();
  return record ? record->itemcode : -1;
}

// Counts from the start of the recorded sounds, so earlier taps in a test are included.
int InventoryRig::soundCount(const std::string& clip) const {
  const auto& played = soundsPlayed();
  return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// Valid for n from 0 to 23, enough to fill all 18 slots and still have new kinds; beyond that it
// throws.
int InventoryRig::plainCode(int n) { return kPlainCodes.at(static_cast<std::size_t>(n)); }

}  // namespace testsupport

// Taps on ground and watered ground with the chosen item, and the two harvests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "touch/field_rig.hpp"

namespace testsupport {
namespace {

// The tap's depth is 0, so the depths the tests expect (-2 and -3) come from the placing code and
// not from this point.
constexpr engine::Vec3 kPoint{-3, 0.5f, 0};

// Stands in for edit mode: it counts the clicks and remembers the last object picked, without
// moving anything.
class RecordingEditMode : public game::EditModeEntry {
 public:
  void rayClick() override { ++clicks; }
  void rayHit(engine::GameObject& picked) override { held = &picked; }
  int clicks = 0;
  engine::GameObject* held = nullptr;
};

// The parent a placed object should end up under. Nowhere means that nothing is made and no unit
// is spent.
enum class Lands { Nowhere, Items, Trees, Ducks };

struct GroundCase {
  int code;        // the chosen kind (its category decides)
  Lands lands;
  // GoogleTest finds this by argument lookup, so a failing case prints as "code 20" and not as raw
  // bytes.
  friend void PrintTo(const GroundCase& c, std::ostream* out) { *out << "code " << c.code; }
};

// One tile lies under the tap point and the recording edit mode is wired to the dispatcher. The
// TEST_F cases share this fixture but have no parameter, so GetParam() must stay out of the
// constructor and helpers.
class GroundTest : public FieldRig, public ::testing::WithParamInterface<GroundCase> {
 protected:
  GroundTest() {
    tile({kPoint.x, kPoint.y});
    dispatcher().Drag = &editMode;
  }
  engine::GameObject* parentOf(Lands lands) {
    switch (lands) {
      case Lands::Items: return itemparent;
      case Lands::Trees: return treeparent;
      case Lands::Ducks: return duckparent;
      case Lands::Nowhere: return nullptr;
    }
    return nullptr;
  }
  RecordingEditMode editMode;
};

TEST_P(GroundTest, TheChosenCategoryDecidesWhatATapOnGroundMakes) {
  const GroundCase c = GetParam();
  chooseWithTemplate(c.code, 3);
  tapWorld(kPoint);
  frame();

  // With 3 units, an egg leaves 2 and a road leaves 3. The bag slot and its quick slot must agree.
  const int spent = c.lands == Lands::Nowhere ? 0 : 1;
  EXPECT_EQ(slotAt(0).itemNum, 3 - spent);
  EXPECT_EQ(quickAt(0).itemNum, 3 - spent);
  // All three parents are checked, so an object that lands under the wrong one fails the test too.
  for (Lands each : {Lands::Items, Lands::Trees, Lands::Ducks}) {
    engine::GameObject* parent = parentOf(each);
    EXPECT_EQ(childCount(parent), each == c.lands ? 1 : 0);
  }
  // Nothing was placed in these cases, so there is no first child to look at below.
  if (c.lands == Lands::Nowhere) return;
  const engine::GameObject* placed = parentOf(c.lands)->child(0);
  EXPECT_FLOAT_EQ(placed->position().x, kPoint.x);
  EXPECT_FLOAT_EQ(placed->position().y, kPoint.y);
  EXPECT_FLOAT_EQ(placed->position().z, -3.0f);
  if (c.lands == Lands::Ducks) {
    // An egg goes straight among the ducks, with the farm sound and no edit mode.
    EXPECT_EQ(soundCount("farm"), 1);
    EXPECT_EQ(editMode.clicks, 0);
  } else {
    // Items and trees are handed to edit mode at once: one click, with the new object as the one
    // held. The farm sound stays silent for them.
    EXPECT_EQ(editMode.clicks, 1);
    EXPECT_EQ(editMode.held, placed);
    EXPECT_EQ(soundCount("farm"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, GroundTest,
                         ::testing::Values(GroundCase{20, Lands::Items},     // small item, 3
                                           GroundCase{42, Lands::Items},     // big item, 9
                                           GroundCase{59, Lands::Trees},     // fruit tree, 8
                                           GroundCase{3, Lands::Ducks},      // duck egg, 11
                                           GroundCase{1, Lands::Nowhere},    // road, 4
                                           GroundCase{11, Lands::Nowhere},   // produce, 2
                                           GroundCase{34, Lands::Nowhere})); // seed, 5

TEST_F(GroundTest, ChosenCategoriesInTheTableAreTheOnesWeMeant) {
  EXPECT_EQ(categoryOf(20), 3);
  EXPECT_EQ(categoryOf(42), 9);
  EXPECT_EQ(categoryOf(59), 8);
  EXPECT_EQ(categoryOf(3), 11);
  EXPECT_EQ(categoryOf(1), 4);
  EXPECT_EQ(categoryOf(34), 5);
}

// The tool is category 1 and has no stack behind it, so it is set on the dispatcher directly.
// Watered ground lies at -2, between the tile at -1 and planted things at -3.
TEST_F(GroundTest, TheToolMakesWateredGroundAndSpendsNothing) {
  dispatcher().Playeritem = 1;
  tapWorld(kPoint);
  ASSERT_EQ(childCount(itemparent), 1);
  const engine::GameObject& wet = *itemparent->child(0);
  EXPECT_EQ(wet.tag(), "wetbottom");
  EXPECT_FLOAT_EQ(wet.position().z, -2.0f);
  EXPECT_EQ(wet.getComponent<engine::SpriteRenderer>()->sortingOrder, 110);
  EXPECT_EQ(soundCount("farm"), 1);
}

// The bag holds two units of a kind that can be placed, but no slot was chosen, so having the item
// is not enough.
TEST_F(GroundTest, WithNothingChosenATapOnGroundDoesNothing) {
  add(20, 2);
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(itemparent), 0);
  EXPECT_EQ(slotAt(0).itemNum, 2);
}

// The herd limit is 2 and two plain objects under the duck parent already fill it. The page starts
// hidden, so seeing it active proves that the tap opened it.
TEST_F(GroundTest, AFullHerdShowsItsPageAndKeepsTheEgg) {
  engine::GameObject& fullPage = engine::createWidget(*pages, "duckFullPage", {100, 100});
  fullPage.setActive(false);
  dispatcher().duckFullPage = &fullPage;
  farm.animalnum = 2;
  for (int i = 0; i < 2; ++i) scene().createObject("member", duckparent);
  chooseWithTemplate(3, 1);

  tapWorld(kPoint);
  frame();
  EXPECT_TRUE(fullPage.activeSelf());
  EXPECT_EQ(childCount(duckparent), 2);
  EXPECT_EQ(slotAt(0).itemNum, 1);
  EXPECT_EQ(soundCount("farm"), 0);
}

// The choice must come from the quick slot itself here, so the template is set by hand and
// chooseWithTemplate is not used. Three eggs are added, the first field tap leaves two, and the
// second field tap must leave both the duck count and "x2" unchanged.
TEST_F(GroundTest, AQuickSlotTappedAgainPutsItsItemAwayAndTheFieldTakesNoMore) {
  iconOf(3).getComponent<game::item>()->ItemPrefab = placeable;
  add(3, 3);  // eggs, in slot 0 and its quick slot
  tapWidget(quickAt(0).gameObject());
  tapWorld(kPoint);
  frame();
  ASSERT_EQ(childCount(duckparent), 1) << "the chosen egg goes on the field";

  tapWidget(quickAt(0).gameObject());
  EXPECT_EQ(soundCount("close"), 1);
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(duckparent), 1) << "nothing is chosen any more";
  EXPECT_EQ(slotAt(0).itemNum, 2);
  EXPECT_EQ(countText(0), "x2");
}

// The method called decides the parent, not the category: the same kind goes under the items
// through itemdef and under the trees through treedef. Each call spends one unit, so 2 - 1 - 1 = 0
// and the emptied slot shows itemOX 0.
TEST_F(GroundTest, EditModePlacesTheChosenItemWhereItIsPutDown) {
  chooseWithTemplate(20, 2);
  dispatcher().itemdef({4, -1, 0});
  dispatcher().treedef(engine::Vec3{5, -1, 0});
  frame();
  EXPECT_EQ(childCount(itemparent), 1);
  EXPECT_EQ(childCount(treeparent), 1);
  EXPECT_FLOAT_EQ(treeparent->child(0)->position().z, -3.0f);
  EXPECT_EQ(slotAt(0).itemOX, 0);
  EXPECT_EQ(soundCount("farm"), 0);
}

TEST_F(GroundTest, ItemminusSpendsOneUnitOfTheChosenSlot) {
  chooseWithTemplate(20, 2);
  dispatcher().itemminus();
  EXPECT_EQ(slotAt(0).itemNum, 1);
}

// Starts each test with watered ground already on the tile. The tool stays chosen afterwards, and
// the sound of the first tap is cleared so that the counts below start from zero.
class WetGroundTest : public FieldRig {
 protected:
  WetGroundTest() {
    tile({kPoint.x, kPoint.y});
    dispatcher().Playeritem = 1;
    tapWorld(kPoint);  // watered ground on the tile
    clearSoundsSeen();
  }
  void clearSoundsSeen() { backend().clearSounds(); }
};

// Playeritem is still 1 from the constructor. The same tool that waters a bare tile removes the
// watered ground when the tap hits that instead.
TEST_F(WetGroundTest, TheToolTakesWateredGroundAway) {
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(itemparent), 0);
  EXPECT_EQ(soundCount("farm"), 1);
}

// Code 34 makes nothing on a bare tile but grows here. One of the two seeds is spent, and the
// watered ground is still the one child of the item parent.
TEST_F(WetGroundTest, ASeedIsPlantedOnWateredGroundWhichStays) {
  chooseWithTemplate(34, 2);
  tapWorld(kPoint);
  frame();
  ASSERT_EQ(childCount(cropparent), 1);
  EXPECT_FLOAT_EQ(cropparent->child(0)->position().z, -3.0f);
  EXPECT_EQ(childCount(itemparent), 1);
  EXPECT_EQ(slotAt(0).itemNum, 1);
  EXPECT_EQ(soundCount("farm"), 1);
}

// Code 20 can be placed on a bare tile, yet watered ground blocks it. The one child counted is the
// watered ground; a placed item would make two.
TEST_F(WetGroundTest, OtherCategoriesLeaveWateredGroundAlone) {
  chooseWithTemplate(20, 2);
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(itemparent), 1);
  EXPECT_EQ(childCount(cropparent), 0);
  EXPECT_EQ(slotAt(0).itemNum, 2);
}

// ---- harvests ---------------------------------------------------------------------------------

struct HarvestCase {
  const char* name;
  int extra;          // randomnum
  int fillKinds;      // other kinds filling slots first
  int startStack;     // units of the produce already held (0: none)
  int expectUnits;    // produce units held afterwards
  // Whether the crop leaves the field. In the table below it stays exactly when the inventory-full
  // line is logged.
  bool removed;
  bool fullLine;
  friend void PrintTo(const HarvestCase& c, std::ostream* out) { *out << c.name; }
};

class CropHarvestTest : public FieldRig, public ::testing::WithParamInterface<HarvestCase> {};

TEST_P(CropHarvestTest, ARipeCropYieldsOnePlusItsExtraUnits) {
  const HarvestCase c = GetParam();
  for (int i = 0; i < c.fillKinds; ++i) add(plainCode(i));
  const int carrot = 12;
  // One unit is added to open the slot, then its count is overwritten to reach stacks such as
  // 9998. This assumes slot 0, so a case must not set both fillKinds and startStack.
  if (c.startStack > 0) {
    add(carrot);
    slotAt(0).itemNum = c.startStack;
  }
  RecordingTarget& crop = target("cropitem", {kPoint.x, kPoint.y, -3}, cropparent);
  crop.code = carrot;
  crop.extra = c.extra;
  crop.icon = &iconOf(carrot);

  tapWorld(kPoint);
  frame();
  int held = 0;
  // Sums over all 18 slots, so produce split over several stacks would still be counted.
  for (int i = 0; i < 18; ++i)
    if (slotAt(i).itemcode == carrot) held += slotAt(i).itemNum;
  EXPECT_EQ(held, c.expectUnits);
  EXPECT_EQ(childCount(cropparent), c.removed ? 0 : 1);
  EXPECT_EQ(logged("인벤토리 가득참"), c.fullLine);
  // The dispatcher's code is set even when the harvest is refused, as the two full cases show.
  EXPECT_EQ(dispatcher().Code, carrot);
}

// A harvest gives 1 + extra units. From 9998 with extra 2 the sum would be 10001, but the stack
// stops at 10000 and the crop still goes. Only when no unit fits at all does the crop stay.
INSTANTIATE_TEST_SUITE_P(
    Crops, CropHarvestTest,
    ::testing::Values(HarvestCase{"extra 2", 2, 0, 0, 3, true, false},
                      HarvestCase{"extra 0", 0, 0, 0, 1, true, false},
                      HarvestCase{"fills part-way", 2, 0, 9998, 10000, true, false},
                      HarvestCase{"full inventory", 2, 18, 0, 0, false, true},
                      HarvestCase{"stack already full", 1, 0, 10000, 10000, false, true}));

struct TreeCase {
  const char* name;
  bool apples;
  int extra;
  int fillKinds;
  int expectUnits;
  // The exact calls the tree should receive, in order.
  std::vector<std::string> calls;
  bool farmSound;
  friend void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }
};

class TreeHarvestTest : public FieldRig, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeHarvestTest, ATreeIsPickedWhenItBearsAndShowsItsTimerWhenNot) {
  const TreeCase c = GetParam();
  for (int i = 0; i < c.fillKinds; ++i) add(plainCode(i));
  const int apple = 16;
  RecordingTarget& tree = target("tree", {kPoint.x, kPoint.y, -3}, treeparent);
  tree.apples = c.apples;
  tree.code = apple;
  tree.extra = c.extra;
  tree.icon = &iconOf(apple);
  // The stale egg category must not leak into the slot that receives the fruit; the last check of
  // this test would catch it.
  dispatcher().Slot_playeritem = 11;  // left over from restoring an egg

  tapWorld(kPoint);
  int held = 0;
  for (int i = 0; i < 18; ++i)
    if (slotAt(i).itemcode == apple) held += slotAt(i).itemNum;
  EXPECT_EQ(held, c.expectUnits);
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(soundCount("farm"), c.farmSound ? 1 : 0);
  // Fruit is produce: choosing it never makes a tap on the field do anything.
  if (held > 0) {
    // The filler kinds take the first slots, so the fruit lands in the slot whose index is
    // fillKinds.
    EXPECT_EQ(slotAt(c.fillKinds).playerItem, categoryOf(apple));
  }
}

// A bare tree only shows its timer. With a full inventory the farm sound still plays, but appleX
// is not called, so the tree keeps its fruit.
INSTANTIATE_TEST_SUITE_P(
    Trees, TreeHarvestTest,
    ::testing::Values(TreeCase{"bare", false, 2, 0, 0, {"UIbool:true", "UIdef"}, false},
                      TreeCase{"extra 0", true, 0, 0, 1, {"appleX"}, true},
                      TreeCase{"extra 2", true, 2, 0, 3, {"appleX"}, true},
                      TreeCase{"full inventory", true, 2, 18, 0, {}, true}));

}  // namespace
}  // namespace testsupport

// Adding units: stacks first, the 10000 cap, the first free slot, the quick bar mirror, icons.
#include <gtest/gtest.h>

#include "items/inventory_rig.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"

namespace testsupport {
namespace {

constexpr const char* kStackFull = "아이템이 다 찼습니다.";

class AdditemTest : public InventoryRig {};

TEST_F(AdditemTest, StackAt9999TakesOneMoreAnd10000RefusesWithTheLogLine) {
  const int carrot = 12;
  ASSERT_EQ(add(carrot), 1);  // slot 0, mirrored by quick slot 0
  slotAt(0).itemNum = 9999;
  quickAt(0).itemNum = 9999;

  EXPECT_EQ(add(carrot), 1);
  EXPECT_EQ(slotAt(0).itemNum, 10000);
  EXPECT_EQ(quickAt(0).itemNum, 10000);
  EXPECT_EQ(countText(0), "x10000");
  EXPECT_FALSE(logged(kStackFull));

  EXPECT_EQ(add(carrot), 0);
  EXPECT_EQ(slotAt(0).itemNum, 10000);
  EXPECT_EQ(quickAt(0).itemNum, 10000);
  EXPECT_TRUE(logged(kStackFull));
  // The refused unit never opened a second stack of the kind.
  EXPECT_EQ(slotAt(1).itemOX, 0);
}

TEST_F(AdditemTest, CodesBelowOneAreRefusedAndLeaveEveryFreeSlotFree) {
  add(plainCode(0));  // slot 0 holds a stack; slot 1 onwards are free (code 0)
  for (const int code : {0, -1}) {
    EXPECT_EQ(dispatcher().Additem(code, &iconOf(plainCode(1)), 3), 0) << code;
    EXPECT_EQ(slotAt(1).itemOX, 0) << code;
    EXPECT_EQ(slotAt(1).itemNum, 0) << code;
    EXPECT_EQ(countText(1), "x0") << code;
    EXPECT_EQ(quickCountText(1), "x0") << code;
  }
  EXPECT_EQ(add(plainCode(1)), 1);
  EXPECT_EQ(slotAt(1).itemNum, 1);
}

TEST_F(AdditemTest, SpendingFromAFreeSlotTakesNothingAndLeavesItFree) {
  slotAt(4).ItemManager();
  EXPECT_EQ(slotAt(4).itemOX, 0);
  EXPECT_EQ(slotAt(4).itemNum, 0);
  EXPECT_EQ(quickAt(4).itemNum, 0);
  EXPECT_EQ(countText(4), "x0");
  // The slot takes a new stack as any free slot does, and the stack empties as usual.
  add(plainCode(0));
  add(plainCode(1));
  add(plainCode(2));
  add(plainCode(3));
  add(plainCode(4));
  ASSERT_EQ(slotAt(4).itemNum, 1);
  slotAt(4).ItemManager();
  EXPECT_EQ(slotAt(4).itemOX, 0);
  EXPECT_EQ(slotAt(4).itemcode, 0);
}

TEST_F(AdditemTest, FullInventoryRefusesANewKindSilentlyButFeedsAnExistingStack) {
  for (int i = 0; i < game::slot::kSlotCount; ++i) ASSERT_EQ(add(plainCode(i)), 1);
  const int newKind = plainCode(game::slot::kSlotCount);

  EXPECT_EQ(add(newKind), 0);
  EXPECT_FALSE(logged(kStackFull));
  for (int i = 0; i < game::slot::kSlotCount; ++i) EXPECT_NE(slotAt(i).itemcode, newKind);

  EXPECT_EQ(add(plainCode(17)), 1);
  EXPECT_EQ(slotAt(17).itemNum, 2);
}

TEST_F(AdditemTest, AnExistingStackWinsOverAnEarlierFreeSlot) {
  add(plainCode(0));
  add(plainCode(1));
  add(plainCode(2));
  slotAt(1).ItemManager();  // slot 1 is free again, before the stack in slot 2
  ASSERT_EQ(slotAt(1).itemOX, 0);

  EXPECT_EQ(add(plainCode(2)), 1);
  EXPECT_EQ(slotAt(2).itemNum, 2);
  EXPECT_EQ(slotAt(1).itemOX, 0);

  // A kind without a stack takes the first free slot.
  EXPECT_EQ(add(plainCode(3)), 1);
  EXPECT_EQ(slotAt(1).itemcode, plainCode(3));
}

struct MirrorCase {
  int slotIndex;  // where the new stack lands
  bool mirrored;
};

class AdditemMirrorTest : public InventoryRig, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(AdditemMirrorTest, NewStackAppearsInItsSlotAndOnlySlots0To5OnTheQuickBar) {
  const MirrorCase c = GetParam();
  for (int i = 0; i < c.slotIndex; ++i) add(plainCode(i));
  std::array<int, 6> quickBefore{};
  for (int k = 0; k < 6; ++k) quickBefore[static_cast<std::size_t>(k)] = quickAt(k).itemNum;

  const int carrot = 12;
  ASSERT_EQ(add(carrot, 3), 1);
  frame();

  const game::slot& box = slotAt(c.slotIndex);
  EXPECT_EQ(box.itemOX, 1);
  EXPECT_EQ(box.itemcode, carrot);
  EXPECT_EQ(box.itemNum, 3);
  EXPECT_EQ(box.playerItem, categoryOf(carrot));
  EXPECT_EQ(countText(c.slotIndex), "x3");
  EXPECT_EQ(iconCodeIn(box.gameObject()), carrot);

  for (int k = 0; k < 6; ++k) {
    const game::slot1_6& quick = quickAt(k);
    if (c.mirrored && k == c.slotIndex) {
      EXPECT_EQ(quick.itemOX, 1);
      EXPECT_EQ(quick.itemcode, carrot);
      EXPECT_EQ(quick.itemNum, 3);
      EXPECT_EQ(quick.playerItem, categoryOf(carrot));
      EXPECT_EQ(quickCountText(k), "x3");
      ASSERT_TRUE(quick.slotIcon);
      EXPECT_EQ(quick.slotIcon->parent(), &quick.gameObject());
      EXPECT_EQ(quick.slotIcon->getComponent<game::item>()->itemcode, carrot);
    } else {
      EXPECT_EQ(quick.itemNum, quickBefore[static_cast<std::size_t>(k)]) << "quick slot " << k;
      EXPECT_NE(quick.itemcode, carrot) << "quick slot " << k;
    }
  }
  // The last icon copy is remembered only when no quick slot took one after it.
  EXPECT_EQ(static_cast<bool>(dispatcher().Icon1), !c.mirrored);
}

INSTANTIATE_TEST_SUITE_P(Slots, AdditemMirrorTest,
                         ::testing::Values(MirrorCase{0, true}, MirrorCase{5, true},
                                           MirrorCase{6, false}, MirrorCase{17, false}));

TEST_F(AdditemTest, NewStackTakesTheFieldTemplateOfItsIcon) {
  auto placed = engine::makePrefab("thing", "item", [](engine::GameObject&, const engine::Prefab&) {});
  iconOf(20).getComponent<game::item>()->ItemPrefab = placed;
  add(20);
  EXPECT_EQ(slotAt(0).Prefab, placed);
  EXPECT_EQ(quickAt(0).Prefab, placed);
}

TEST_F(AdditemTest, NoSlotsToSearchRefusesEverything) {
  dispatcher().Len = 0;
  EXPECT_EQ(add(12), 0);
  EXPECT_EQ(slotAt(0).itemOX, 0);
}

}  // namespace
}  // namespace testsupport

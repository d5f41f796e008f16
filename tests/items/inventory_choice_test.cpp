// Choosing, cancelling and spending through the inventory panel and the quick bar, by tapping
// the real widgets.
#include <gtest/gtest.h>

#include "items/box_swap_port.hpp"
#include "items/inven_director.hpp"
#include "items/inventory_page.hpp"
#include "items/inventory_rig.hpp"
#include "items/select.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "items/slotselect.hpp"

namespace testsupport {
namespace {

// Slots 0 to 9 hold two units each and 10 to 17 start free, which the tests rely on: slots 0 to 5
// also show on the quick bar, 6 to 9 are held without a quick slot, and 12 is free.
class InventoryChoiceTest : public InventoryRig {
 protected:
  // Each new kind takes the first free slot, so adding them in order puts plainCode(k) in slot k.
  // Two units let a test see one spend leave the stack in place and the next one empty it.
  InventoryChoiceTest() {
    // Slot k holds plainCode(k) for k = 0..9, two units each.
    for (int k = 0; k < 10; ++k) add(plainCode(k), 2);
    frame();
  }

  engine::GameObject& inventoryFrame() { return page.inventoryFrame->gameObject(); }
  engine::GameObject& quickFrame() { return page.quickFrame->gameObject(); }
  // The part that moves is the frame object's first child, not the frame object itself. Its local
  // position is compared directly with a slot's, so marker and slots must use the same local
  // coordinates.
  engine::Vec3 markerOf(engine::GameObject& frameObject) { return frameObject.child(0)->localPosition(); }
  void tapSlot(int index) { tapWidget(slotAt(index).gameObject()); }
  void tapQuick(int index) { tapWidget(quickAt(index).gameObject()); }
};

TEST_F(InventoryChoiceTest, ChoosingSlot2ShowsBothFramesOnItAndHandsItsCategoryOver) {
  tapSlot(2);
  EXPECT_EQ(dispatcher().Playeritem, categoryOf(plainCode(2)));
  EXPECT_EQ(dispatcher().Choice, 2);
  EXPECT_TRUE(slotAt(2).selectbool);
  EXPECT_TRUE(inventoryFrame().activeSelf());
  EXPECT_EQ(markerOf(inventoryFrame()), slotAt(2).gameObject().localPosition());
  EXPECT_TRUE(quickFrame().activeSelf());
  EXPECT_EQ(markerOf(quickFrame()), quickAt(2).gameObject().localPosition());
  EXPECT_EQ(soundCount("click"), 1);
}

// The count of a chosen slot must stay readable: its label lies inside the gold frame's ring,
// wherever the frame's marker stands. (That the frame's picture keeps that area clear is a test
// of the picture itself, with the content's pictures.)
TEST_F(InventoryChoiceTest, TheFrameOfAChosenSlotLeavesItsCountWhole) {
  // Where the chosen slot's count lies, seen from the frame's marker standing on it.
  auto expectInsideTheRing = [](engine::GameObject& frameObject, engine::GameObject& slotFace,
                                engine::Text* count) {
    // A failed ASSERT here leaves only the lambda, so the loop below still goes on to the other
    // slots.
    ASSERT_NE(count, nullptr);
    engine::GameObject& marker = *frameObject.child(0);
    engine::GameObject& label = count->gameObject();
    // The sum below adds local positions, which is only right while the label is a direct child of
    // the slot.
    ASSERT_EQ(label.parent(), &slotFace);
    // With the marker exactly on the slot the first and last terms cancel and the label's own
    // offset remains. A marker standing off the slot shifts the result by that distance, so a
    // misplaced frame fails too.
    const engine::Vec3 at = slotFace.localPosition() + label.localPosition() - marker.localPosition();
    const engine::Vec2 half = label.rect().sizeDelta * 0.5f;
    // Half the marker's size less one band on each axis: a marker 100 wide with a band of 10 would
    // leave 40 on either side of its centre.
    const engine::Vec2 inner =
        marker.rect().sizeDelta * 0.5f - engine::Vec2{game::kFrameBand, game::kFrameBand};
    EXPECT_GE(at.y - half.y, -inner.y) << slotFace.name() << ": the ring cuts the count's foot";
    EXPECT_LE(at.y + half.y, inner.y) << slotFace.name();
    EXPECT_GE(at.x - half.x, -inner.x) << slotFace.name();
    EXPECT_LE(at.x + half.x, inner.x) << slotFace.name();
    // Size and lift are held to the shared constants as well, so shrinking or moving the label
    // cannot make the ring checks pass.
    EXPECT_EQ(label.rect().sizeDelta, game::kCountSize) << slotFace.name();
    EXPECT_EQ(label.localPosition().y, game::kCountLift) << slotFace.name();
  };
  for (int k = 0; k < 10; ++k) {
    tapSlot(k);
    expectInsideTheRing(inventoryFrame(), slotAt(k).gameObject(), slotAt(k).itemnumtext);
    if (k >= 6) continue;
    // The panel's tap has just chosen slot k, yet this chooses it again through the quick bar
    // instead of cancelling, because each view keeps its own selectbool.
    tapQuick(k);
    expectInsideTheRing(quickFrame(), quickAt(k).gameObject(), quickAt(k).itemnumtext);
  }
}

TEST_F(InventoryChoiceTest, ChoosingASlotWithoutQuickSlotHidesTheQuickFrame) {
  // 6 is the first index past the quick bar, 8 one further in. Slot 2 is tapped anew in each pass
  // to bring the quick frame back; otherwise the second pass would find it already hidden.
  for (int unmirrored : {8, 6}) {
    tapSlot(2);
    ASSERT_TRUE(quickFrame().activeSelf());
    tapSlot(unmirrored);
    EXPECT_EQ(dispatcher().Choice, unmirrored);
    EXPECT_FALSE(quickFrame().activeSelf()) << "slot " << unmirrored;
    EXPECT_TRUE(inventoryFrame().activeSelf());
    EXPECT_EQ(markerOf(inventoryFrame()), slotAt(unmirrored).gameObject().localPosition());
    EXPECT_FALSE(slotAt(2).selectbool);
    EXPECT_TRUE(slotAt(unmirrored).selectbool);
  }
}

// After a cancel Choice is 0, which is also the index of slot 0. Playeritem being 0 is what tells
// that nothing is chosen.
TEST_F(InventoryChoiceTest, SecondTapOnTheChosenSlotCancelsWithTheCancelSound) {
  tapSlot(3);
  tapSlot(3);
  EXPECT_EQ(dispatcher().Playeritem, 0);
  EXPECT_EQ(dispatcher().Choice, 0);
  EXPECT_FALSE(slotAt(3).selectbool);
  EXPECT_FALSE(inventoryFrame().activeSelf());
  EXPECT_FALSE(quickFrame().activeSelf());
  EXPECT_EQ(soundCount("close"), 1);
}

// A tap cancels only when the tapped view's own selectbool is set. Choosing through one view
// clears the flag of the other, so switching between panel and quick bar never counts as a second
// tap.
TEST_F(InventoryChoiceTest, QuickSlotChoosesAndCancelsAndMovesBothFrames) {
  tapQuick(4);
  EXPECT_EQ(dispatcher().Playeritem, categoryOf(plainCode(4)));
  EXPECT_EQ(dispatcher().Choice, 4);
  EXPECT_TRUE(quickAt(4).selectbool);
  EXPECT_FALSE(slotAt(4).selectbool);  // the panel's view of the slot was not the one tapped
  EXPECT_EQ(markerOf(quickFrame()), quickAt(4).gameObject().localPosition());
  EXPECT_EQ(markerOf(inventoryFrame()), slotAt(4).gameObject().localPosition());

  // The panel's view of the same slot chooses it again rather than cancelling.
  tapSlot(4);
  EXPECT_EQ(dispatcher().Playeritem, categoryOf(plainCode(4)));
  EXPECT_EQ(soundCount("close"), 0);

  tapQuick(4);  // the quick bar's own second tap (its flag was cleared by the panel's choice)
  tapQuick(4);
  EXPECT_EQ(dispatcher().Playeritem, 0);
  EXPECT_FALSE(quickFrame().activeSelf());
  EXPECT_FALSE(inventoryFrame().activeSelf());
  EXPECT_EQ(soundCount("close"), 1);
}

// The click count stays at 1, the one from slot 1, so the tap on the free slot is silent as well
// as without effect.
TEST_F(InventoryChoiceTest, TappingAFreeSlotChangesNothing) {
  tapSlot(1);
  tapSlot(12);  // free
  EXPECT_EQ(dispatcher().Choice, 1);
  EXPECT_TRUE(slotAt(1).selectbool);
  EXPECT_EQ(soundCount("click"), 1);
}

TEST_F(InventoryChoiceTest, SpendingTheLastUnitClearsTheChoiceTheIconsAndReadsX0) {
  tapSlot(2);
  slotAt(2).ItemManager();
  EXPECT_EQ(countText(2), "x1");
  EXPECT_EQ(quickCountText(2), "x1");
  // One of the two units is left, so the choice has to survive the first spend.
  EXPECT_EQ(dispatcher().Playeritem, categoryOf(plainCode(2)));

  slotAt(2).ItemManager();
  frame();
  EXPECT_EQ(dispatcher().Playeritem, 0);
  EXPECT_EQ(slotAt(2).itemOX, 0);
  EXPECT_EQ(slotAt(2).itemcode, 0);
  EXPECT_FALSE(slotAt(2).selectbool);
  EXPECT_EQ(quickAt(2).itemOX, 0);
  EXPECT_EQ(quickAt(2).itemcode, 0);
  EXPECT_EQ(countText(2), "x0");
  EXPECT_EQ(quickCountText(2), "x0");
  // 0 means no icon is left. An icon child without an item record would read as -1 and fail here.
  EXPECT_EQ(iconCodeIn(slotAt(2).gameObject()), 0);
  EXPECT_FALSE(quickAt(2).slotIcon);
  EXPECT_FALSE(inventoryFrame().activeSelf());
  EXPECT_FALSE(quickFrame().activeSelf());
}

// Slot 5 is emptied while slot 3 is the chosen one, and the category is still reset. Code that
// spends from a stack cannot count on the choice outliving another stack's end.
TEST_F(InventoryChoiceTest, UsingUpAnotherStackAlsoClearsTheChoice) {
  tapSlot(3);
  slotAt(5).ItemManager();
  slotAt(5).ItemManager();
  EXPECT_EQ(dispatcher().Playeritem, 0);
  EXPECT_EQ(dispatcher().Choice, 3);  // kept, but unused with category 0
}

// Slot 7 is emptied completely, so both the count change and the freeing of the slot are shown to
// stay off the quick bar.
TEST_F(InventoryChoiceTest, SpendingFromSlot7ChangesNoQuickSlot) {
  std::array<int, 6> before{};
  for (int k = 0; k < 6; ++k) before[static_cast<std::size_t>(k)] = quickAt(k).itemNum;
  slotAt(7).ItemManager();
  slotAt(7).ItemManager();
  EXPECT_EQ(slotAt(7).itemOX, 0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(quickAt(k).itemNum, before[static_cast<std::size_t>(k)]);
    EXPECT_EQ(quickAt(k).itemOX, 1);
  }
}

// Takes the place of the storage box and notes the Ray_Choice of each slot handed to it, in tap
// order. The slots keep a plain pointer to it, so it must live as long as they are being tapped.
class RecordingBox : public game::BoxSwapPort {
 public:
  void inventorySlotTapped(game::slot& tapped) override { taps.push_back(tapped.Ray_Choice); }
  std::vector<int> taps;
};

TEST_F(InventoryChoiceTest, WhileTheBoxIsOpenASlotTapGoesToTheBoxAndTheChoiceStays) {
  // Slot 1 is chosen before boxOn is set, since afterwards the tap would go to the box and choose
  // nothing.
  tapSlot(1);
  RecordingBox box;
  for (game::slot* each : page.slots) {
    each->boxOn = true;
    each->boxmanager = &box;
  }
  tapSlot(4);
  // Slot 1 is the chosen one, so without the box this second tap would cancel the choice.
  tapSlot(1);
  EXPECT_EQ(box.taps, (std::vector<int>{4, 1}));
  EXPECT_EQ(dispatcher().Choice, 1);
  EXPECT_EQ(dispatcher().Playeritem, categoryOf(plainCode(1)));
  EXPECT_TRUE(slotAt(1).selectbool);
}

TEST_F(InventoryChoiceTest, InventoryButtonClosesAndOpensThePanelAndTheFieldGate) {
  ASSERT_TRUE(page.panel->activeSelf());  // open when the farm starts
  EXPECT_EQ(dispatcher().inventoryOn, 1);  // and the field waits until it is put away
  tapWidget(page.button->gameObject());
  EXPECT_FALSE(page.panel->activeSelf());
  EXPECT_EQ(dispatcher().inventoryOn, 0);
  EXPECT_EQ(soundCount("close"), 1);

  tapWidget(page.button->gameObject());
  EXPECT_TRUE(page.panel->activeSelf());
  EXPECT_EQ(dispatcher().inventoryOn, 1);
  EXPECT_EQ(soundCount("click"), 1);

  // The panel's close control closes it a tenth of a second later.
  tapWidget(page.closeButton->gameObject());
  // Checked before any time passes, which shows that the close is delayed; the 0.15 seconds that
  // follow outlast the delay.
  EXPECT_TRUE(page.panel->activeSelf());
  advance(0.15f);
  EXPECT_FALSE(page.panel->activeSelf());
  EXPECT_EQ(dispatcher().inventoryOn, 0);
}

// The gate value 3 must come through both toggles, where the plain button would write 0 and then
// 1. The total number of sounds is compared, so a clip of any name would be noticed.
TEST_F(InventoryChoiceTest, InEditModeTheButtonTogglesSilentlyAndKeepsEditMode) {
  page.director->dragbool = true;
  dispatcher().inventoryOn = 3;
  const auto soundsBefore = soundsPlayed().size();
  tapWidget(page.button->gameObject());
  EXPECT_FALSE(page.panel->activeSelf());
  EXPECT_EQ(dispatcher().inventoryOn, 3);
  tapWidget(page.button->gameObject());
  EXPECT_TRUE(page.panel->activeSelf());
  EXPECT_EQ(dispatcher().inventoryOn, 3);
  EXPECT_EQ(soundsPlayed().size(), soundsBefore);
}

}  // namespace
}  // namespace testsupport

// Tilling, planting and harvesting through real taps on the farm: the tool button, watered
// ground, a seed from the quick bar, the harvest into the inventory (and what a full one does).
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "farming/farm_rig.hpp"
#include "farming/harvest_feedback.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "touch/ray_camera.hpp"

namespace farmingtest {
namespace {

// Plays the field work through the dispatcher: the tool waters a cell, a seed chosen in the quick
// bar is planted there, and a tap on the ripe crop moves its units into the inventory. What a tap
// does depends on the dispatcher's `Playeritem` and on what stands at the tapped point, so the
// tests choose the tool or the slot first and tap the cell after. The fixture's ripeCrop skips the
// growing time, and the inventory is then prepared to be open, full or nearly full.
class Harvest : public FarmRig {
 protected:
  // A ripe crop of `produce` with `extra` extra units at a free cell.
  game::seeditem& ripeCrop(int produce, int extra) {
    game::seeditem& crop = plant(produce, freeCell(1, 8));
    crop.randomnum1 = extra;
    crop.randomnum2 = extra;
    // A countdown below zero is not enough by itself: the crop turns ripe, with the tag
    // \"cropitem\", when it next runs, hence the frame before it is returned.
    crop.time = -1;
    frame();
    return crop;
  }
  engine::GameObject& notice() { return *farm().pageCanvas->findChild("inventoryFullNotice"); }
};

TEST_F(Harvest, TheToolWatersAGroundTileAndClearsWateredGround) {
  // The new farm already has watered ground, so the checks compare with this count instead of
  // expecting one tile.
  const std::size_t before = wateredGround().size();
  const int farmSounds = soundCount("farm");
  tapWidget(hudButton("axeButton"));
  EXPECT_EQ(dispatcher().Playeritem, 1);
  frame();
  EXPECT_TRUE(hudButton("axeButton").findChild("inHand")->activeSelf()) << "the button shows the tool in hand";

  const engine::Vec3 cell = freeCell(1, 8);
  tapWorld(cell);
  ASSERT_EQ(wateredGround().size(), before + 1);
  engine::GameObject* wet = wateredGround().back();
  EXPECT_FLOAT_EQ(wet->position().x, cell.x);
  EXPECT_FLOAT_EQ(wet->position().y, cell.y);
  EXPECT_FLOAT_EQ(wet->position().z, -2);
  EXPECT_EQ(wet->getComponent<engine::SpriteRenderer>()->sortingOrder, 110);
  EXPECT_EQ(soundCount("farm"), farmSounds + 1);
  EXPECT_EQ(countOf(3), 1) << "watering spends nothing";

  // The tool is still in hand, so the same tap now meets watered ground and removes it. The count
  // is read a frame later, once the removal has gone through.
  tapWorld(cell);
  frame();
  EXPECT_EQ(wateredGround().size(), before) << "a second tap with the tool clears it";
  EXPECT_EQ(soundCount("farm"), farmSounds + 2);
}

TEST_F(Harvest, TheToolLeavesTheInventoryChoiceAsItWas) {
  give(33, 2);
  chooseQuickSlot(1);
  // The seed sets two separate things: `Playeritem` 5, the kind of thing in hand, and `Choice` 1,
  // the chosen slot. The tool replaces only the first.
  ASSERT_EQ(dispatcher().Playeritem, 5);
  ASSERT_EQ(dispatcher().Choice, 1);
  tapWidget(hudButton("axeButton"));
  EXPECT_EQ(dispatcher().Playeritem, 1);
  EXPECT_EQ(dispatcher().Choice, 1);
  EXPECT_TRUE(slotAt(1).mirror()->selectbool) << "the quick slot's frame stays";
}

TEST_F(Harvest, ASeedOnWateredGroundGrowsIntoItsCropAndTheGroundStays) {
  give(34, 2);  // carrot seeds, in slot 1 after the starting egg
  tapWidget(hudButton("axeButton"));
  const engine::Vec3 cell = freeCell(1, 8);
  // Watering comes before the seed is chosen, because choosing the slot takes the tool out of
  // hand.
  tapWorld(cell);
  const std::size_t wet = wateredGround().size();
  chooseQuickSlot(1);
  const std::size_t before = crops().size();
  const int farmSounds = soundCount("farm");
  tapWorld(cell);
  ASSERT_EQ(crops().size(), before + 1);
  game::seeditem& crop = *crops().back();
  // Seed 34 becomes produce 12, and its 3600 seconds are one hour.
  EXPECT_EQ(crop.itemcode, 12);
  EXPECT_EQ(crop.croptime, 2);
  EXPECT_FLOAT_EQ(crop.time, 3600);
  EXPECT_FLOAT_EQ(crop.gameObject().position().x, cell.x);
  EXPECT_FLOAT_EQ(crop.gameObject().position().z, -3);
  EXPECT_EQ(countOf(34), 1) << "one seed spent";
  EXPECT_EQ(soundCount("farm"), farmSounds + 1);
  EXPECT_EQ(wateredGround().size(), wet);

  // A tap anywhere on the planted cell means the crop: no second crop on the same ground.
  tapWorld(cell + engine::Vec3{0.7f, 0, 0});
  // One seed is still in hand, so a second planting would have been possible; the unchanged counts
  // show that the tap was taken by the crop and not stopped by an empty stack.
  EXPECT_EQ(crops().size(), before + 1);
  EXPECT_EQ(countOf(34), 1);
}

TEST_F(Harvest, ARipeCropGivesItsUnitsWithSoundAndBurstAndLeavesTheField) {
  game::seeditem& crop = ripeCrop(12, 2);
  engine::GameObject* planted = &crop.gameObject();
  tapWorld(planted->position());
  // One unit plus the two extra.
  EXPECT_EQ(countOf(12), 3);
  EXPECT_EQ(soundCount("harvest"), 1);
  engine::GameObject* burst = farm().field->findChild("harvestBurst/burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->activeSelf());
  frame();
  EXPECT_FALSE(planted->life().alive());
  EXPECT_EQ(wateredGround().size(), 4u) << "the starting farm's watered ground is untouched";
}

TEST_F(Harvest, AFullInventoryLeavesTheCropRipeAndSaysSo) {
  game::seeditem& crop = ripeCrop(13, 1);
  fillInventory();
  // The counts are copied before the tap and compared slot by slot, so a unit that slipped into
  // any stack, or moved between two, would show.
  std::vector<std::int32_t> counts;
  for (game::slot* box : dispatcher().itembox) counts.push_back(box->itemNum);
  engine::clearLog();
  tapWorld(crop.gameObject().position());
  frames(2);
  EXPECT_EQ(crop.gameObject().tag(), "cropitem") << "still ripe, still there";
  EXPECT_TRUE(crop.gameObject().life().alive());
  for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(dispatcher().itembox[i]->itemNum, counts[i]);
  EXPECT_EQ(countOf(13), 0);
  EXPECT_TRUE(logged("인벤토리 가득참"));
  EXPECT_TRUE(notice().activeSelf()) << "the player sees why nothing happened";
  EXPECT_EQ(soundCount("denied"), 1);
  EXPECT_EQ(soundCount("harvest"), 0);
  // The wait is tied to the feedback's own constant, with 0.2 seconds to spare, so changing the
  // notice time does not break the test.
  advance(game::HarvestFeedback::kNoticeSeconds + 0.2f);
  EXPECT_FALSE(notice().activeSelf());
}

TEST_F(Harvest, AStackThatFillsPartWayTakesWhatFitsAndTheCropGoes) {
  give(14, 1);
  // Slot 1 holds the strawberries; bring it to two below the cap.
  slotAt(1).itemNum = game::rayCamera::kStackCap - 2;
  // The crop offers three units while slot 1 has room for two, so the stack ends exactly at the
  // cap. Contrast the full inventory, where not even the first unit fits and the crop stays.
  game::seeditem& crop = ripeCrop(14, 2);
  engine::GameObject* planted = &crop.gameObject();
  tapWorld(planted->position());
  frame();
  EXPECT_EQ(slotAt(1).itemNum, game::rayCamera::kStackCap);
  EXPECT_FALSE(planted->life().alive()) << "the first unit went in, so the crop is harvested";
}

TEST_F(Harvest, AGrowingCropOpensItsTimerRatherThanHarvesting) {
  game::seeditem& crop = plant(11, freeCell(1, 8));
  advance(4.5f);
  tapWorld(crop.gameObject().position());
  EXPECT_TRUE(cropPanel().activeSelf());
  EXPECT_TRUE(crop.UIbool);
  // The crop starts at 30 seconds; after 4.5 about 25.5 are left, and the half keeps the few
  // frames of the tap from changing the shown 25.
  EXPECT_EQ(labelOf(cropPanel()), "0:0:25");
  EXPECT_EQ(countOf(11), 0);
}

}  // namespace
}  // namespace farmingtest

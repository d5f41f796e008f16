// Fruit trees on the real farm: the countdown, the three fruits, picking into the inventory and
// what a full one does, and the fruit stack's own category.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "farming/farm_rig.hpp"
#include "field/draw_order.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"
#include "touch/ray_camera.hpp"

namespace farmingtest {
namespace {

// Drives fruit trees on the full farm rig through their cycle: bare while `time` counts down,
// bearing once it runs out, bare again after a pick sets `time` back to `timedata`. The fixture
// skips the wait by writing the countdown and the extra-fruit numbers straight into the tree, then
// runs frames so the tree itself brings out the fruit. Picks are real taps, so inventory, sounds
// and log change as they do in play. The last two tests follow the item codes, from picked fruit
// to its stack and from a tree item to the placed tree.
class FruitTree : public FarmRig {
 protected:
  // A tree of `code` at a free cell, bearing, with `extra` extra fruit drawn.
  game::appletree& bearingTree(int code, int extra) {
    game::appletree& tree = placeTree(code, freeCell(2, 6));
    // A pick yields one fruit plus the extra, so 2 gives 3 and 0 gives 1. Both numbers get the
    // same value, so the yield is the same whichever of them the pick reads.
    tree.randomnum1 = extra;
    tree.randomnum2 = extra;
    tree.time = 0.01f;
    frames(2);
    return tree;
  }
  void tapTree(game::appletree& tree) { tapWorld(tree.gameObject().position() + engine::Vec3{0, 0.6f, 0}); }
  static bool fruitShown(const game::appletree& tree) {
    return tree.apple1->activeSelf() && tree.apple2->activeSelf() && tree.apple3->activeSelf();
  }
  // This is not the opposite of fruitShown: with one fruit of three visible both return false, so
  // a half-changed tree fails either check.
  static bool fruitHidden(const game::appletree& tree) {
    return !tree.apple1->activeSelf() && !tree.apple2->activeSelf() && !tree.apple3->activeSelf();
  }
};

TEST_F(FruitTree, StartsBareFromItsTemplatesTimeAndBearsWhenItRunsOut) {
  game::appletree& tree = placeTree(59, freeCell(2, 6));
  frame();
  EXPECT_FALSE(tree.applegrowOX);
  EXPECT_TRUE(fruitHidden(tree));
  // 10800 seconds are three hours; the tolerance covers the one frame already counted down.
  EXPECT_NEAR(tree.time, 10800, 0.1f);
  EXPECT_EQ(tree.itemcode, 16);
  const int order = game::drawOrderFromHeight(tree.gameObject().position().y);
  EXPECT_EQ(tree.layernumber, order);
  EXPECT_EQ(tree.gameObject().getComponent<engine::SpriteRenderer>()->sortingOrder, order);
  for (engine::GameObject* fruit : {tree.apple1, tree.apple2, tree.apple3})
    EXPECT_EQ(fruit->getComponent<engine::SpriteRenderer>()->sortingOrder, order);

  // The scripted draw has to be in place before the countdown ends, because the draw is made in
  // the frame that brings out the fruit. `draws` records the inclusive bounds, so the pair 2, 3
  // means that 2 or 3 can come up.
  useRandom({3});
  tree.time = 0.01f;
  frame();
  EXPECT_TRUE(tree.applegrowOX);
  EXPECT_TRUE(fruitShown(tree));
  EXPECT_EQ(tree.randomnum, 3);
  EXPECT_NE(std::find(draws.begin(), draws.end(), std::pair<int, int>{2, 3}), draws.end())
      << "2 up to but not including 4";
}

TEST_F(FruitTree, APickGivesTheFruitAndStartsTheCountdownAgain) {
  game::appletree& tree = bearingTree(60, 2);
  ASSERT_TRUE(tree.applegrowOX);
  const int farmSounds = soundCount("farm");
  tapTree(tree);
  EXPECT_EQ(countOf(15), 3);
  EXPECT_FALSE(tree.applegrowOX);
  EXPECT_TRUE(fruitHidden(tree));
  EXPECT_NEAR(tree.time, tree.timedata, 0.2f);
  EXPECT_EQ(soundCount("farm"), farmSounds + 1);
  EXPECT_EQ(soundCount("harvest"), 1);
}

TEST_F(FruitTree, APickWithNoExtraGivesExactlyOne) {
  game::appletree& tree = bearingTree(61, 0);
  tapTree(tree);
  EXPECT_EQ(countOf(14), 1);
}

TEST_F(FruitTree, AFullInventoryKeepsTheFruitOnTheTreeAndTheCountdownStopped) {
  game::appletree& tree = bearingTree(59, 1);
  fillInventory();
  engine::clearLog();
  tapTree(tree);
  frames(3);
  EXPECT_TRUE(tree.applegrowOX);
  EXPECT_TRUE(fruitShown(tree));
  // The countdown had already gone just below zero when the tree bore; a completed pick would have
  // put it back to `timedata`.
  EXPECT_LT(tree.time, 0) << "the countdown did not start again";
  EXPECT_EQ(countOf(16), 0);
  EXPECT_TRUE(logged("인벤토리 가득참"));
  EXPECT_TRUE(farm().pageCanvas->findChild("inventoryFullNotice")->activeSelf());
}

TEST_F(FruitTree, ATreeOfASixtySecondCountdownBearsAboutSixtySecondsAfterAPick) {
  game::appletree& tree = bearingTree(59, 0);
  // Set after the tree has borne and before the pick, since the pick is what loads `timedata` into
  // the running countdown.
  tree.timedata = 60;
  tapTree(tree);
  ASSERT_FALSE(tree.applegrowOX);
  tapTree(tree);  // bare now: its panel opens
  ASSERT_TRUE(treePanel().activeSelf());
  // Less than half a second is left here, which the label cuts to zero while the tree is still
  // bare; the next 0.6 seconds carry the total past 60.
  advance(59.5f);
  EXPECT_FALSE(tree.applegrowOX);
  EXPECT_EQ(labelOf(treePanel()), "0:0:0");
  advance(0.6f);
  EXPECT_TRUE(tree.applegrowOX);
  EXPECT_EQ(labelOf(treePanel()), "0:0:0") << "the label keeps its last value";
}

TEST_F(FruitTree, PickedFruitIsProduceThatNoTapPlaces) {
  // The dispatcher's last harvest or return left another category behind; the fruit's own
  // record decides, so choosing the fruit never plants it like a tree.
  dispatcher().Slot_playeritem = 8;
  game::appletree& tree = bearingTree(59, 0);
  tapTree(tree);
  ASSERT_EQ(countOf(16), 1);
  // The stack carries category 2 and not the 8 left in the dispatcher. With 8 the later tap on
  // free ground would place something, as it does for a tree item.
  EXPECT_EQ(slotAt(1).playerItem, 2);
  chooseQuickSlot(1);
  EXPECT_EQ(dispatcher().Playeritem, 2);
  const std::size_t trees = farm().treeitemlist->childCount();
  tapWorld(freeCell(1, 8));
  EXPECT_EQ(farm().treeitemlist->childCount(), trees);
  EXPECT_EQ(countOf(16), 1);
}

TEST_F(FruitTree, ATreeFromTheInventoryIsPlacedOnTheGroundTapped) {
  give(61, 1);
  chooseQuickSlot(1);
  ASSERT_EQ(dispatcher().Playeritem, 8);
  const std::size_t trees = farm().treeitemlist->childCount();
  const engine::Vec3 cell = freeCell(1, 8);
  tapWorld(cell);
  ASSERT_EQ(farm().treeitemlist->childCount(), trees + 1);
  auto* placed = farm().treeitemlist->children().back()->getComponent<game::appletree>();
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->gameObject().position().x, cell.x);
  // Two codes are in play: the tree's own `itemcode` is the fruit it gives, 14, while its
  // `minitree` carries 61, the item it was placed from.
  EXPECT_EQ(placed->itemcode, 14);
  EXPECT_EQ(placed->minitree->getComponent<game::item>()->itemcode, 61)
      << "what the field records save the tree as";
  EXPECT_EQ(countOf(61), 0);
}

}  // namespace
}  // namespace farmingtest

// The starting farm's watered ground, crops and trees stand on the field of a new farm.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "farming/farm_rig.hpp"
#include "field/draw_order.hpp"
#include "touch/edit/object_drag.hpp"
#include "save/cycle/jsonsave.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace farmingtest {
namespace {

// Checks what a new farm holds before the player does anything, and that its pieces are wired to
// each other: ground, crops and tree at their cells, the windmill known to the save keeper and to
// edit mode, and a field template behind each seed and tree item. The tests use the plain rig and
// read the farm as it was built. Where time matters they advance the clock or shorten a countdown,
// then tap or move the object as play would.
TEST_F(FarmRig, TheStartingFarmHasItsWateredGroundCropsAndTree) {
  const auto& ground = wateredGround();
  ASSERT_EQ(ground.size(), 4u);
  const engine::Vec3 first = freeCell(7, 7);
  EXPECT_FLOAT_EQ(ground[0]->position().x, first.x);
  EXPECT_FLOAT_EQ(ground[0]->position().y, first.y);

  ASSERT_EQ(crops().size(), 2u);
  for (game::seeditem* crop : crops()) {
    EXPECT_EQ(crop->itemcode, 11);
    EXPECT_TRUE(crop->farmbool);
  }
  EXPECT_FLOAT_EQ(crops()[1]->gameObject().position().x, freeCell(7, 8).x);

  ASSERT_EQ(trees().size(), 1u);
  EXPECT_EQ(trees()[0]->minitree->getComponent<game::item>()->itemcode, 59);
  EXPECT_FALSE(trees()[0]->applegrowOX);

  EXPECT_NE(windmill(), nullptr);
  EXPECT_EQ(farm().saveKeeper->windmill, windmill());
  EXPECT_TRUE(dispatcher().farmBottom != nullptr);
}

TEST_F(FarmRig, TheStartingPotatoesAreReadyToHarvestHalfAMinuteIn) {
  // Potatoes need 30 seconds, so 30.2 puts both crops just past ripe.
  advance(30.2f);
  for (game::seeditem* crop : crops()) EXPECT_EQ(crop->gameObject().tag(), "cropitem");
  tapWorld(crops()[0]->gameObject().position());
  // The extra units are not fixed here, so only the one certain unit is required.
  EXPECT_GE(countOf(11), 1);
}

TEST_F(FarmRig, EverySeedAndTreeItemHasItsFieldTemplate) {
  for (int seed = 33; seed <= 38; ++seed) {
    engine::GameObject* entry = game::catalogueEntryOf(*farm().itemdatalist, seed);
    const auto* record = game::catalogueIconOf(*entry)->getComponent<game::item>();
    // The assertion ends the test at a missing template, before the tag is read through a null
    // pointer; the message names the item code.
    ASSERT_TRUE(record->ItemPrefab != nullptr) << "seed " << seed;
    // Templates carry the growing tag \"crop\"; a ripe crop is told apart by \"cropitem\".
    EXPECT_EQ(record->ItemPrefab->tag(), "crop");
  }
  for (int tree = 59; tree <= 62; ++tree) {
    engine::GameObject* entry = game::catalogueEntryOf(*farm().itemdatalist, tree);
    const auto* record = game::catalogueIconOf(*entry)->getComponent<game::item>();
    ASSERT_TRUE(record->ItemPrefab != nullptr) << "tree " << tree;
    EXPECT_EQ(record->ItemPrefab->tag(), "tree");
  }
}

}  // namespace
}  // namespace farmingtest

namespace farmingtest {
namespace {

TEST_F(FarmRig, TheWindmillStartsAtTheHomePlaceEditModePutsItBackTo) {
  engine::GameObject& mill = *windmill();
  const engine::Vec3 start = mill.position();
  ASSERT_NE(farm().editMode, nullptr);
  EXPECT_EQ(farm().editMode->windmill, &mill);
  EXPECT_EQ(mill.child(1)->getComponent<engine::SpriteRenderer>()->sortingOrder, 179);
  // The mill has not been moved, so any change of position or order after this call would mean
  // that the starting place and edit mode's home differ.
  farm().editMode->returnBuilding();
  EXPECT_FLOAT_EQ(mill.position().x, start.x);
  EXPECT_FLOAT_EQ(mill.position().y, start.y);
  EXPECT_EQ(mill.child(1)->getComponent<engine::SpriteRenderer>()->sortingOrder, 179);
  EXPECT_EQ(mill.child(2)->getComponent<engine::SpriteRenderer>()->sortingOrder, 179) << "the sails";
}

TEST_F(FarmRig, ATreeMovedInEditModeBearsItsFruitAtItsNewOrder) {
  game::appletree& tree = *trees()[0];
  // The order of steps matters: rayHit makes the tree the one being edited, the position is then
  // set in place of a finger drag, and layernum works out the draw order from the new height.
  farm().editMode->rayHit(tree.gameObject());
  const engine::Vec3 moved = freeCell(1, 8);
  tree.gameObject().setPosition({moved.x, moved.y, -3});
  farm().editMode->layernum();
  const int order = game::drawOrderFromHeight(moved.y);
  EXPECT_EQ(tree.layernumber, order);
  // Fruit is brought out only after the move, so it has to take the tree's updated `layernumber`
  // and not the order of the old cell.
  tree.time = 0.01f;
  frame();
  ASSERT_TRUE(tree.applegrowOX);
  EXPECT_EQ(tree.apple1->getComponent<engine::SpriteRenderer>()->sortingOrder, order)
      << "the fruit would hide behind its own tree";
}

}  // namespace
}  // namespace farmingtest

// Building-move mode, switched on as a scene could: the dispatcher moves the building to a
// tapped tile, the building reports overlaps while it is being moved, and the confirm control
// lets it stay only on a free place.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.hpp"
#include "field/building_move.hpp"
#include "field/draw_order.hpp"
#include "field/jsonfielddata.hpp"
#include "touch/edit/edit_farm.hpp"
#include "touch/ray_camera.hpp"

namespace edittest {
namespace {

using game::objectDrag;

class BuildingMoveTest : public EditFarm {
 protected:
  void SetUp() override {
    EditFarm::SetUp();
    body = farm().saveKeeper->housebody;
    dispatcher = farm().camera->gameObject().getComponent<game::rayCamera>();
    mover = &body->addComponent<game::buildingmove>();
    mover->sorting = body->child(0);
    mover->buildingIMG = body->child(1);
    mover->UIcanvas = &scene().createObject("UIcanvas");
    mover->SlotCanvas = &scene().createObject("SlotCanvas");
    mover->ClickMove = &scene().createObject("ClickMove");
    mover->ClickMove->setActive(false);
    mover->confirm = &scene().createObject("confirm").addComponent<game::buildingmoveUI>();
    game::rayCamera* ray = dispatcher;
    mover->confirm->Raycamera = [ray] { ray->buildingmovecondition = false; };
    dispatcher->buildingmovecondition = true;
    dispatcher->building = body;
    frame();
  }
  engine::GameObject* body = nullptr;
  game::rayCamera* dispatcher = nullptr;
  game::buildingmove* mover = nullptr;
};

TEST_F(BuildingMoveTest, ATileTapMovesTheBuildingThereAndNothingElseHappens) {
  mover->UIXdef();
  EXPECT_FALSE(mover->UIcanvas->activeSelf());
  EXPECT_TRUE(mover->ClickMove->activeSelf());
  const engine::Vec3 tile = game::latticePoint(1, 7);
  tapWorld(tile);
  EXPECT_NEAR(body->position().x, tile.x, 1e-4f);
  EXPECT_NEAR(body->position().y, tile.y, 1e-4f);
  EXPECT_TRUE(mover->posOX);
  EXPECT_EQ(mover->layernumber, game::drawOrderFromHeight(mover->sorting->position().y));
  // A tap on a duck opens nothing in this mode.
  tapWorld(farm().chickobjlist->child(0)->position());
  EXPECT_EQ(dispatcher->inventoryOn, 0);
}

TEST_F(BuildingMoveTest, AnOverlapWhileMovingTurnsItRedAndTheConfirmWaitsForAFreePlace) {
  mover->UIXdef();
  mover->moveOX = true;
  // A tap on the bench moves nothing (only ground tiles do); placed over it by hand instead.
  tapWorld(farm().itemlistobj->child(2)->position());
  EXPECT_NEAR(body->position().x, objectDrag::kHouseHome.x, 1e-4f);
  const engine::Vec3 bench = farm().itemlistobj->child(2)->position();
  mover->movedef(bench);
  fixedSteps(2);
  EXPECT_FALSE(mover->posOX);
  const engine::Color red = body->child(1)->getComponent<engine::SpriteRenderer>()->color;
  EXPECT_NEAR(red.r, 209.0f / 255, 1e-4f);
  mover->confirm->UIOdef();
  EXPECT_TRUE(dispatcher->buildingmovecondition) << "not on an occupied place";

  mover->movedef(game::latticePoint(0, 8));
  EXPECT_TRUE(mover->posOX);
  mover->confirm->UIOdef();
  EXPECT_FALSE(dispatcher->buildingmovecondition);
  EXPECT_FALSE(mover->moveOX);
  EXPECT_TRUE(mover->UIcanvas->activeSelf());
  EXPECT_FALSE(mover->ClickMove->activeSelf());
  EXPECT_EQ(mover->confirm->building, nullptr);
}

}  // namespace
}  // namespace edittest

// Taps on the real farm scene, through the dispatcher the game itself uses: the coin house opens
// from any part of the building as drawn, and its panel takes every tap around its window from
// the first frame it is up, while the window is still popping in.
#include <gtest/gtest.h>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/house.hpp"
#include "engine/engine.hpp"
#include "save/cycle/stored_settings.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

class FarmTaps : public StartupFixture {
 protected:
  FarmTaps() {
    settings().setInt(game::setting::isTutorial, game::setting::kTutorialDone);
    farm_ = &buildFarm();
    frame();
    // The inventory panel is up when the farm opens; its cross gives the field back.
    tapWidget(*farm_->inventory->findChild("close"));
    advance(0.2f);
    // At the usual zoom the tap's own camera move is no move at all, so a point on the screen
    // stays over the same spot of the field while we tap.
    farm_->camera->orthographicSize = 5;
    frame();
  }

  engine::GameObject& housePanel() const { return *farm_->saveKeeper->houseobj->parent(); }
  engine::GameObject& houseWindow() const { return *farm_->saveKeeper->houseobj; }
  engine::Vec3 houseBase() const { return farm_->saveKeeper->housebody->position(); }

  // A duck of the starting farm moved so that its body lies under `screen`.
  game::duckCondition& duckUnder(engine::Vec2 screen) {
    engine::GameObject* member = farm_->chickobjlist->child(0);
    auto* condition = member->getComponent<game::duckCondition>();
    const engine::Vec3 world = farm_->camera->screenToWorld(screen);
    member->setPosition({world.x, world.y - 0.45f, member->position().z});
    return *condition;
  }

  game::FarmScene* farm_ = nullptr;
};

TEST_F(FarmTaps, ATapOnTheRoofOpensTheHouse) {
  ASSERT_FALSE(housePanel().activeSelf());
  tapWorld(houseBase() + engine::Vec3{0.2f, 2.3f, 0});
  EXPECT_TRUE(housePanel().activeSelf());
  EXPECT_NE(houseWindow().getComponent<game::house>(), nullptr);
}

TEST_F(FarmTaps, TheHousePanelTakesATapBesideItsWindowWhileTheWindowStillPopsIn) {
  const engine::Vec2 beside{60, 360};  // left of the window, over the field
  game::duckCondition& duck = duckUnder(beside);
  tapWorld(houseBase() + engine::Vec3{0, 1.2f, 0});
  ASSERT_TRUE(housePanel().activeSelf());
  ASSERT_LT(houseWindow().localScale().x, 1.0f) << "the window is still growing";

  tapScreen(beside);
  EXPECT_FALSE(duck.duckUIparent->activeSelf()) << "the tap went through to the duck behind";
  EXPECT_FALSE(duck.walker->touchOX);

  // The same tap with the house closed does reach the duck: the point was over it all along.
  housePanel().setActive(false);
  frame();
  tapScreen(beside);
  EXPECT_TRUE(duck.duckUIparent->activeSelf());
}

}  // namespace
}  // namespace startuptest

// The island level-up from the shop of the real farm, through the taps a player makes: its
// confirmation over the shop panel, the lack of coins (the shop closes all the same), the top
// level's page, and the shop's lock files.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/farm_state.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "field/jsonfielddata.hpp"
#include "items/shop/pur_button.hpp"
#include "items/real_farm_fixture.hpp"
#include "progress/island/levelupbutton.hpp"
#include "save/cycle/jsonsave.hpp"

namespace farmtest {
namespace {

// Each test gets a fresh farm from the base fixture, and these helpers look their widget up again
// on each call, so no reference is carried from one test to the next.
class IslandShop : public RealFarmFixture {
 protected:
  game::levelupbutton& control() { return *farm().saveKeeper->islandup->getComponent<game::levelupbutton>(); }
  engine::GameObject& entry() { return page("shopPanel/shop/view1/shop1/islandUpgrade"); }
  game::purButton& entryButton() { return *entry().getComponent<game::purButton>(); }
  engine::GameObject& shopPanel() { return page("shopPanel"); }
  engine::GameObject& confirmation() { return page("islandLevelup"); }
  void tapEntry() { press(entry()); }
};

TEST_F(IslandShop, TheConfirmationOpensOverTheShopPanelWithThePriceOfTheLevel) {
  // Level 1 asks for 3 medals. The count is set before openShop() so that the opening finds the
  // requirement met and the tap is not swallowed by the lock.
  farm().state->medalcount = 3;
  openShop();
  tapEntry();
  ASSERT_TRUE(confirmation().activeSelf());
  // Both pages are children of the page canvas, where a later sibling is drawn on top of an
  // earlier one.
  EXPECT_GT(confirmation().siblingIndex(), shopPanel().siblingIndex()) << "drawn over the shop";
  EXPECT_EQ(control().price->text(), "3000으로 섬을 업그레이드 할까요?");
  EXPECT_EQ(control().level->text(), "현재 1단계");
}

TEST_F(IslandShop, OneCoinShortShowsTheMoneyLackAndStillClosesTheShop) {
  farm().state->medalcount = 3;
  // One coin below the 3000 of the first level-up, so accepting takes the lack branch: the level
  // stays 1 and nothing is charged.
  setCoins(2999);
  openShop();
  tapEntry();
  press(page("islandLevelup/window/accept"));
  EXPECT_EQ(control().gridLevel(), 1);
  EXPECT_EQ(coins().moneynum, 2999);
  EXPECT_TRUE(page("islandMoneylack").activeSelf());
  EXPECT_FALSE(shopPanel().activeSelf());
}

TEST_F(IslandShop, AtTheTopTheEntryShowsTheFullPage) {
  // Four level-ups take the island from 1 to 5, the level that has no further price.
  for (int i = 0; i < 4; ++i) control().islandup();
  farm().state->medalcount = 36;
  openShop();
  tapEntry();
  EXPECT_TRUE(page("islandFull").activeSelf());
  EXPECT_FALSE(confirmation().activeSelf());
}

TEST_F(IslandShop, TheShopLockFilesComeBackThoughNoPassWritesThem) {
  game::jsonsave& keeper = *farm().saveKeeper;
  // An ordinary save pass must leave the three lock files absent. They appear only through the
  // explicit shopsave() below.
  keeper.Save();
  for (const char* name : {"/shopislockdata1.json", "/shopislockdata2.json", "/shopislockdata3.json"})
    EXPECT_FALSE(std::filesystem::exists(dataPath() + name)) << name;

  ASSERT_TRUE(entryButton().isLock);
  ASSERT_TRUE(keeper.shopsave());
  // Both locks are changed in memory after the save, so a shopload() that restored nothing would
  // fail. The last entry of shop3 is flipped, not set, because its starting value is not assumed.
  entryButton().isLock = false;
  auto* last = keeper.shop3->children().back()->getComponent<game::purButton>();
  const bool lastLock = last->isLock;
  last->isLock = !lastLock;
  ASSERT_TRUE(keeper.shopload().ok());
  EXPECT_TRUE(entryButton().isLock);
  EXPECT_EQ(last->isLock, lastLock);
}

}  // namespace
}  // namespace farmtest

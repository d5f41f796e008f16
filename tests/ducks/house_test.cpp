// The coin house: what it shows, what a collection pays, and how its level rises.
#include <gtest/gtest.h>

#include <string>

#include "common/farm_state.hpp"
#include "ducks/duck_farm_fixture.hpp"
#include "ducks/house_level.hpp"
#include "ducks/house_up_effect.hpp"
#include "ducks/money.hpp"

namespace duckstest {
namespace {

using game::house;

class HouseTest : public DuckFarmFixture {
 protected:
  void openPanel() {
    // A tap followed by one frame: the tests read the coin text and the gauge after that frame,
    // when they have caught up with the coin total.
    openHouse();
    frame();
  }
  const std::string& shown() const { return housePanel().coinHouse->coinText->text(); }
};

// credited is the coin total cut down to a whole number and kept between 0 and the cap of
// nowlevel; shownText is that same number, so the player is paid what the panel shows.
struct CollectionCase {
  double coin;
  int nowlevel;
  std::string shownText;
  int credited;
};

class HouseCollectionTest : public HouseTest, public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(HouseCollectionTest, ShowsAndPaysAtMostTheCapThenEmpties) {
  const CollectionCase& c = GetParam();
  // Starting from 50 tells adding apart from overwriting: 1000 credited must end at 1050.
  coins().moneynum = 50;
  coinHouse().nowlevel = c.nowlevel;
  // nowlevel was written directly, so the cap's text and the gauge have to be brought in line by
  // hand, which houseupgrade() otherwise takes care of.
  coinHouse().housetext();
  coinHouse().coin = c.coin;
  openPanel();
  EXPECT_EQ(shown(), c.shownText);

  housePanel().collect->getComponent<engine::Button>()->click();

  EXPECT_EQ(coins().moneynum, 50 + c.credited);
  EXPECT_EQ(coins().itemnumtext->text(), std::to_string(50 + c.credited));
  std::string receipt = "x";
  receipt += std::to_string(c.credited);
  EXPECT_EQ(coinHouse().coinPageText->text(), receipt);
  EXPECT_TRUE(coinHouse().coinPage->activeSelf());
  // Collecting empties the house completely. From 1234.56 at a cap of 1000 the remaining 234.56 is
  // dropped, and from 999.7 the fraction is lost too.
  EXPECT_EQ(coinHouse().coin, 0.0);
  EXPECT_EQ(coinHouse().coinSlider->value(), 0.0f);
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "coin");
}

// The rows cover a total above the cap, fractions that are cut and not rounded, an empty house,
// caps at levels 1 and 7, and a negative total that shows and pays 0.
INSTANTIATE_TEST_SUITE_P(
    Caps, HouseCollectionTest,
    ::testing::Values(CollectionCase{1234.56, 0, "1000", 1000}, CollectionCase{999.7, 0, "999", 999},
                      CollectionCase{0.0, 0, "0", 0}, CollectionCase{1999.99, 1, "1999", 1999},
                      CollectionCase{31000.0, 7, "30000", 30000}, CollectionCase{-12.0, 0, "0", 0}));

TEST_F(HouseTest, CollectingAtTheTopOfTheCoinRangeKeepsTheTopInsteadOfWrapping) {
  // Ten below the largest 32-bit integer, so a plain sum with the 1000 collected would overflow.
  // The purse stops at 2147483647, while the receipt shows the collected 1000.
  coins().moneynum = 2147483637;
  coinHouse().coin = 1000;
  openPanel();
  housePanel().collect->getComponent<engine::Button>()->click();
  EXPECT_EQ(coins().moneynum, 2147483647);
  EXPECT_EQ(coins().itemnumtext->text(), "2147483647");
  EXPECT_EQ(coinHouse().coinPageText->text(), "x1000");
}

TEST_F(HouseTest, ATapOnTheBuildingShowsTheCoverAtOnceAndPopsOnlyTheWindow) {
  openHouse();
  // From the first frame the cover lies over the whole screen at full size, so no tap beside
  // the growing window reaches the field behind it.
  EXPECT_TRUE(housePanel().container->activeInHierarchy());
  EXPECT_EQ(housePanel().container->localScale().x, 1.0f);
  EXPECT_EQ(housePanel().container->localScale().y, 1.0f);
  frame();
  // Cover and window are scaled separately: the container keeps scale 1 throughout while the
  // window grows to 1 within the next 0.3 s.
  EXPECT_LT(housePanel().window->localScale().x, 1.0f) << "the window pops in";
  advance(0.3f);
  EXPECT_FLOAT_EQ(housePanel().window->localScale().x, 1.0f);
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "click");
}

TEST_F(HouseTest, GaugeFollowsTheUncappedCoinsAndSaturatesAtTheCap) {
  coinHouse().coin = 640.5;
  openPanel();
  // The gauge keeps the fraction that the text drops: 640.5 stays 640.5 here.
  EXPECT_FLOAT_EQ(coinHouse().coinSlider->value(), 640.5f);
  EXPECT_FLOAT_EQ(coinHouse().coinSlider->maxValue, 1000.0f);
  // Changed while the panel is open, and one frame is enough for both gauge and text to follow.
  coinHouse().coin = 5000;
  frame();
  EXPECT_FLOAT_EQ(coinHouse().coinSlider->value(), 1000.0f);
  EXPECT_EQ(shown(), "1000");
}

TEST_F(HouseTest, ConfirmationNamesThePriceAndBothLevelsThenLevelUpRaisesTheCap) {
  coinHouse().coin = 1500;
  housePanel().upgrade->getComponent<engine::Button>()->click();
  // nowlevel counts from 0 but the texts count from 1, so nowlevel 0 reads as level 1 going to 2,
  // and the caption after the rise says 2 while nowlevel is 1.
  EXPECT_EQ(coinHouse().check_coin->text(), "3000으로 업그레이드 할까요?");
  EXPECT_EQ(coinHouse().check_level->text(), "1레벨 -> 2레벨");
  EXPECT_TRUE(coinHouse().checkImage->activeSelf());

  // Called directly to look at the rise by itself; the payment belongs to the accept button and is
  // covered by HouseAcceptTest.
  coinHouse().houseupgrade();
  EXPECT_EQ(coinHouse().nowlevel, 1);
  EXPECT_EQ(coinHouse().maxcoin->text(), "2000");
  EXPECT_EQ(coinHouse().level->text(), "2레벨!");
  EXPECT_FLOAT_EQ(coinHouse().coinSlider->maxValue, 2000.0f);
  EXPECT_EQ(coinHouse().coin, 1500.0);  // the larger cap applies to what is already there
  openPanel();
  EXPECT_EQ(shown(), "1500");
}

TEST_F(HouseTest, AtTheTopLevelAnUpgradeShowsFullAndChangesNothing) {
  // Seven rises lead from level 0 to 7, the last one, where the cap is 30000.
  for (int i = 0; i < 7; ++i) coinHouse().houseupgrade();
  ASSERT_EQ(coinHouse().nowlevel, 7);
  ASSERT_EQ(coinHouse().maxcoin->text(), "30000");
  // A marker text: an upgrade that still rewrote the caption at the top would replace it.
  coinHouse().level->setText("keep");

  coinHouse().houseupgrade();

  EXPECT_TRUE(coinHouse().full->activeSelf());
  EXPECT_EQ(coinHouse().nowlevel, 7);
  EXPECT_EQ(coinHouse().cap(), 30000);
  EXPECT_EQ(coinHouse().maxcoin->text(), "30000");
  EXPECT_EQ(coinHouse().level->text(), "keep");
}

// housetext() applies the cap of the current nowlevel to the text and the gauge. The caption
// changes with houseupgrade(), so the marker written here has to survive.
TEST_F(HouseTest, CapRefreshTouchesTheCapAndGaugeButNotTheCaption) {
  coinHouse().level->setText("caption");
  coinHouse().nowlevel = 4;
  coinHouse().housetext();
  EXPECT_EQ(coinHouse().maxcoin->text(), "10000");
  EXPECT_FLOAT_EQ(coinHouse().coinSlider->maxValue, 10000.0f);
  EXPECT_EQ(coinHouse().level->text(), "caption");
}

// One press of the accept button: level and money before, then what must be left and which of the
// two notices is up. A row expects at most one notice.
struct AcceptCase {
  int nowlevel;
  int moneyBefore;
  int moneyAfter;
  int levelAfter;
  bool lackShown;
  bool fullShown;
};

class HouseAcceptTest : public HouseTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(HouseAcceptTest, AcceptingPaysThePriceShownOrRefuses) {
  const AcceptCase& c = GetParam();
  coinHouse().nowlevel = c.nowlevel;
  coins().moneynum = c.moneyBefore;
  // Brings the counter's label in line with the money just written, so the label check also holds
  // in the rows where accepting is refused and nothing is paid.
  coins().feednumdef();
  coinHouse().upgradebutton();

  housePanel().accept->getComponent<engine::Button>()->click();

  EXPECT_EQ(coins().moneynum, c.moneyAfter);
  EXPECT_EQ(coins().itemnumtext->text(), std::to_string(c.moneyAfter)) << "the coin counter's label";
  EXPECT_EQ(coinHouse().nowlevel, c.levelAfter);
  EXPECT_EQ(coinHouse().moneylack->activeSelf(), c.lackShown);
  EXPECT_EQ(coinHouse().full->activeSelf(), c.fullShown);
  // The question is closed whatever the outcome, whether paid, refused for lack of coins or
  // already at the top.
  EXPECT_FALSE(coinHouse().checkImage->activeSelf());
}

// 3000 is exactly enough and leaves 0, while 2999 is one short and changes nothing. At level 7
// even a million coins are left alone, and the notice is the full one, not the lack of money.
INSTANTIATE_TEST_SUITE_P(Prices, HouseAcceptTest,
                         ::testing::Values(AcceptCase{0, 5000, 2000, 1, false, false},
                                           AcceptCase{0, 3000, 0, 1, false, false},
                                           AcceptCase{0, 2999, 2999, 0, true, false},
                                           AcceptCase{6, 100000, 0, 7, false, false},
                                           AcceptCase{7, 1000000, 1000000, 7, false, true}));

TEST_F(HouseTest, CloseControlHidesThePanelAfterAMomentAndGivesTheDragBack) {
  engine::GameObject& drag = scene().createObject("drag");
  // The house and the building's tap each have their own link to the drag object. Opening switches
  // it off and closing switches it back on, so both links must lead to the same one.
  coinHouse().drag = &drag;
  houseTap().drag = &drag;
  openHouse();
  EXPECT_FALSE(drag.activeSelf());
  housePanel().close->getComponent<engine::Button>()->click();
  // Still active straight after the click: the hiding is delayed and has happened by the time 0.1
  // s has passed.
  EXPECT_TRUE(housePanel().container->activeSelf());
  advance(0.1f);
  EXPECT_FALSE(housePanel().container->activeSelf());
  EXPECT_TRUE(drag.activeSelf());
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "close");
}

struct PictureCase {
  int appearance;
  bool first, second, third;
};

class HousePictureTest : public HouseTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(HousePictureTest, AppearanceLevelPicksThePicture) {
  game::FarmState farm;
  const game::HouseBuilding building = game::buildHouseBuilding(scene().createObject("field"), {}, farm);
  // Set after the building was made and still seen by houseChange(), so the building reads this
  // object and does not keep the level it was built with. The FarmState has to stay alive as long
  // as the pictures use it.
  farm.houseLevel = GetParam().appearance;
  building.pictures->houseChange();
  EXPECT_EQ(building.pictures->houseObjectArray[0]->activeSelf(), GetParam().first);
  EXPECT_EQ(building.pictures->houseObjectArray[1]->activeSelf(), GetParam().second);
  EXPECT_EQ(building.pictures->houseObjectArray[2]->activeSelf(), GetParam().third);
}

// The first picture stands at the start; only 1 and 2 change it.
INSTANTIATE_TEST_SUITE_P(Levels, HousePictureTest,
                         ::testing::Values(PictureCase{0, true, false, false},
                                           PictureCase{1, false, true, false},
                                           PictureCase{2, false, false, true},
                                           PictureCase{3, true, false, false}));

// The show runs on a clock: touches are blocked and the HUD hidden at 0 s, the camera is over the
// house by 1.5 s, burst and new picture come after 2 s, and control returns at about 3 s.
TEST_F(HouseTest, LevelUpShowBlocksTouchesForThreeSecondsAndSwapsThePicture) {
  game::FarmState farm;
  engine::GameObject& field = scene().createObject("field");
  const game::HouseBuilding building = game::buildHouseBuilding(field, {4, -3, 0}, farm);
  engine::GameObject& camera = scene().mainCamera()->gameObject();
  game::HouseUpEffect& show =
      game::buildHouseUpEffect({&camera, building.body, &field, &hud(), &canvas()});
  // The new level is in place before the show begins, yet the old picture must stay until the
  // burst; at 1.5 s the first one is still expected.
  farm.houseLevel = 1;

  show.houseUpEffect();
  EXPECT_TRUE(show.rayBlock->activeSelf());
  EXPECT_FALSE(hud().activeSelf());
  advance(1.5f);
  EXPECT_NEAR(camera.position().x, 4.0f, 1e-4);
  EXPECT_NEAR(camera.position().y, -3.0f, 1e-4);
  // The camera travels in x and y and keeps its depth of -10; taking over the house's z of 0 would
  // put it in the plane of the picture.
  EXPECT_FLOAT_EQ(camera.position().z, -10.0f);
  EXPECT_TRUE(building.pictures->houseObjectArray[0]->activeSelf());
  advance(0.6f);  // past 2 s: the burst goes off over the house and the picture changes
  // The burst is placed 1.4 above the building's own position, here at -1.6.
  EXPECT_FLOAT_EQ(show.effect->position().y, -3.0f + 1.4f);
  EXPECT_TRUE(building.pictures->houseObjectArray[1]->activeSelf());
  EXPECT_EQ(soundsPlayed().back(), "levelup");
  EXPECT_TRUE(show.rayBlock->activeSelf());
  advance(0.8f);  // 2.9 s
  EXPECT_TRUE(show.rayBlock->activeSelf());
  // This brings the total to 3.1 s. The block was still up at 2.9 s, so its end lies between the
  // two checks, and the HUD is back by then.
  advance(0.2f);
  EXPECT_FALSE(show.rayBlock->activeSelf());
  EXPECT_TRUE(hud().activeSelf());
}

}  // namespace
}  // namespace duckstest

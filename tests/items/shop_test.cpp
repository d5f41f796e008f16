// The shop in the real farm: opened by a tap on its building, its tabs and egg pages, the
// purchase windows with their quantity rule, what a purchase adds and charges, the failure
// pages and the locks that open with medals.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/farm_state.hpp"
#include "common/island_level_view.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "items/real_farm_fixture.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop.hpp"
#include "items/shop/shop_lists.hpp"
#include "items/shop/shop_opening.hpp"
#include "items/shop/shop_page.hpp"
#include "items/slot.hpp"
#include "progress/medal/medal.hpp"
#include "save/cycle/jsonsave.hpp"
#include "touch/ray_camera.hpp"

namespace farmtest {
namespace {

// The arithmetic in the tests below is written against these catalogue prices, so a price change
// there has to be followed here.
constexpr int kFence = 20;       // shop3, 100 coins
constexpr int kWhiteFence = 21;  // shop3, 120 coins
constexpr int kPotion = 10;      // shop1, 5 gems
constexpr int kNormalEgg = 3;    // basic egg page, 800 coins

class ShopTest : public RealFarmFixture {
 protected:
  engine::GameObject& panel() { return page("shopPanel"); }
  engine::GameObject& window() { return page("shopPanel/shop"); }
  // Finds an entry whichever tab it lies on. It also works while that tab is hidden, which
  // openTabOf() needs in order to learn where to go before it presses anything.
  engine::GameObject& card(int code) {
    // Eggs have a list per family page. The last part of each path is the list's name, which
    // openTabOf() compares.
    for (const char* list : {"view1/shop1", "view2/shop2", "view3/shop3", "view4/basicEggPage/entries/basicEggs",
                             "view4/cafeEggPage/entries/cafeEggs"}) {
      if (engine::GameObject* found = window().findChild(fmt::format("{}/shopEntry{}", list, code))) return *found;
    }
    throw std::runtime_error(fmt::format("no entry for {}", code));
  }
  game::purButton& entry(int code) { return *card(code).getComponent<game::purButton>(); }
  game::shop& coinWindow() { return *page("purchaseCoin").getComponent<game::shop>(); }
  game::shop& gemWindow() { return *page("purchaseGem").getComponent<game::shop>(); }
  std::string quantityLine(const char* windowName) {
    return page(fmt::format("{}/itemnumtext_shop", windowName)).getComponent<engine::Text>()->text();
  }

  // Brings the entry's row to the top of its list, as a player scrolls to it, then taps it.
  void tapEntry(int code) {
    engine::GameObject& it = card(code);
    engine::GameObject* list = it.parent();
    auto* scroll = list->parent()->getComponent<engine::ScrollList>();
    // Entries are placed relative to the middle of their list, so height / 2 minus the entry's y
    // is its distance from the top. In a list 1000 high, an entry at y = -100 gives 500 - 215 +
    // 100 = 385; entries lower down need a larger offset.
    const float height = list->rect().sizeDelta.y;
    scroll->setScrollOffset(height / 2 - 215 - it.localPosition().y);
    // The list has to take its new offset before the tap is aimed, or the tap would go to where
    // the entry was.
    frame();
    press(it);
  }
  // Opens the tab that holds `code` (the egg tab's family page for eggs).
  void openTabOf(int code) {
    // The tab follows from the name of the list that holds the card: code 20 lies in shop3 and
    // leads to tab3, code 3 lies in basicEggs and leads to tab4. The shop must already be open,
    // since the tabs are pressed on screen.
    const std::string path = card(code).parent()->name();
    if (path == "shop1") pressPage("shopPanel/shop/tab1");
    if (path == "shop2") pressPage("shopPanel/shop/tab2");
    if (path == "shop3") pressPage("shopPanel/shop/tab3");
    if (path == "basicEggs" || path == "cafeEggs") {
      // The egg tab shows its family buttons first, so an egg takes a second press to reach its
      // list.
      pressPage("shopPanel/shop/tab4");
      pressPage(path == "basicEggs" ? "shopPanel/shop/view4/eggMainPage/basicEggButton"
                                    : "shopPanel/shop/view4/eggMainPage/cafeEggButton");
    }
  }
  // An open panel is left as it is, so a test can go from one entry to the next without closing
  // the shop. For a locked entry no purchase window follows.
  void openEntry(int code) {
    if (!panel().activeSelf()) openShop();
    openTabOf(code);
    tapEntry(code);
  }
  // Counts presses, not steps gained: the window may refuse some of them, as QuantityTest shows.
  void plus(const char* windowName, int times) {
    for (int i = 0; i < times; ++i) pressPage(fmt::format("{}/plus", windowName));
  }
};

TEST_F(ShopTest, ATapOnTheShopBuildingOpensThePanelOnItsFirstTab) {
  EXPECT_FALSE(panel().activeSelf());
  openShop();
  EXPECT_TRUE(panel().activeInHierarchy());
  // An exact count from the start of the game, so nothing in the fixture's set-up may play this
  // clip either.
  EXPECT_EQ(soundCount("click"), 1);
  EXPECT_TRUE(page("shopPanel/shop/view1").activeSelf());
  EXPECT_TRUE(page("shopPanel/shop/tab1/square").activeSelf());
  for (int t = 2; t <= 4; ++t) {
    EXPECT_FALSE(page(fmt::format("shopPanel/shop/view{}", t)).activeSelf());
    EXPECT_FALSE(page(fmt::format("shopPanel/shop/tab{}/square", t)).activeSelf());
  }
}

TEST_F(ShopTest, EveryCatalogueEntryIsAButtonWithItsPictureNameAndPrice) {
  const game::catalog::ShopCatalog& catalogue = sharedContent()->shop;
  int entries = 0;
  catalogue.forEachEntry([&](const game::catalog::ShopEntry& from, const std::string& where) {
    // The island upgrade has a widget name of its own and a price that follows the island's level,
    // so neither card() nor the fixed price check fits it.
    if (from.kind == game::catalog::ShopEntryKind::IslandUpgrade) return;
    ++entries;
    engine::GameObject& it = card(from.code);
    const auto& kind = sharedContent()->items.byCode(from.code);
    EXPECT_EQ(it.findChild("name")->getComponent<engine::Text>()->text(), kind.name) << where;
    EXPECT_EQ(it.findChild("picture")->getComponent<engine::Image>()->picture, kind.picture) << where;
    EXPECT_EQ(it.findChild("price")->getComponent<engine::Text>()->text(), std::to_string(from.itemprice)) << where;
    EXPECT_EQ(it.findChild("currency")->getComponent<engine::Image>()->picture,
              from.currency == game::catalog::Currency::Gem ? "ui/icon_gem" : "ui/icon_coin")
        << where;
    // An entry holds the window it opens, and its currency decides which of the two that is.
    EXPECT_EQ(entry(from.code).purOBJ, from.currency == game::catalog::Currency::Gem ? &page("purchaseGem")
                                                                                     : &page("purchaseCoin"))
        << where;
  });
  // Guards against a catalogue that loads empty, for which the loop above would pass without
  // checking anything.
  EXPECT_GT(entries, 80);
}

// One run against the fence at 100 coins. The starting quantity is 1, so quantity is at most steps
// + 1.
struct QuantityCase {
  int balance;
  int steps;          // plus presses tried
  int quantity;       // where the quantity stops
  bool buys;
};

class QuantityTest : public ShopTest, public ::testing::WithParamInterface<QuantityCase> {};

// Plus is taken while the current total is below the balance. With 250 coins, totals of 100 and
// 200 let it step to 2 and 3, and 300 stops it there, too dear to buy. With 200 coins it steps to
// 2 and stops, because 200 is not below 200, and that quantity can be paid exactly.
TEST_P(QuantityTest, PlusStopsOneStepPastTheBalanceAndBuyingChecksTheTotal) {
  const QuantityCase c = GetParam();
  setCoins(c.balance);
  openEntry(kFence);
  plus("purchaseCoin", c.steps);
  EXPECT_EQ(coinWindow().purchaseNum, c.quantity);
  EXPECT_EQ(quantityLine("purchaseCoin"), std::to_string(c.quantity));
  pressPage("purchaseCoin/purchase");
  // The window closes whether or not the purchase succeeded.
  EXPECT_FALSE(page("purchaseCoin").activeSelf());
  if (c.buys) {
    EXPECT_EQ(coins().moneynum, c.balance - 100 * c.quantity);
    EXPECT_EQ(countOf(kFence), c.quantity);
    EXPECT_FALSE(page("moneylack").activeSelf());
  } else {
    EXPECT_EQ(coins().moneynum, c.balance);
    EXPECT_EQ(countOf(kFence), 0);
    EXPECT_TRUE(page("moneylack").activeSelf());
  }
  // The quantity is not reset by buying or by failing, so the total is still that of the last
  // attempt.
  EXPECT_EQ(page("purchaseCoin").getComponent<game::shop>()->total(), 100LL * c.quantity);
}

// The rows sit around multiples of the price: 99 is one short of a single unit, 100 and 200 are
// paid exactly, and 301 lets the quantity run to 4 because 300 is still below it.
INSTANTIATE_TEST_SUITE_P(Shop, QuantityTest,
                         ::testing::Values(QuantityCase{250, 5, 3, false}, QuantityCase{200, 5, 2, true},
                                           QuantityCase{100, 3, 1, true}, QuantityCase{99, 3, 1, false},
                                           QuantityCase{301, 9, 4, false}));

TEST_F(ShopTest, MinusNeverGoesBelowOneAndIsSilentThere) {
  setCoins(1000);
  openEntry(kFence);
  // Sounds are counted from here on, because the steps that led to the window may have played the
  // same clip already.
  const int closes = soundCount("close");
  pressPage("purchaseCoin/minus");
  EXPECT_EQ(coinWindow().purchaseNum, 1);
  EXPECT_EQ(soundCount("close"), closes);
  plus("purchaseCoin", 2);
  pressPage("purchaseCoin/minus");
  EXPECT_EQ(coinWindow().purchaseNum, 2);
  // Going from 3 to 2 is a real step and plays the clip once, unlike the refused press at 1.
  EXPECT_EQ(soundCount("close"), closes + 1);
}

TEST_F(ShopTest, TheQuantityCarriesOverToTheNextEntryAndBetweenOpenings) {
  setCoins(2000);
  openEntry(kFence);
  // Three presses on top of the starting 1 make 4 fences, 400 of the 2000 coins.
  plus("purchaseCoin", 3);
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(countOf(kFence), 4);
  EXPECT_EQ(coins().moneynum, 1600);
  // Close the shop, open it again, open another entry: the window still says 4.
  pressPage("shopPanel/shop/close");
  EXPECT_FALSE(panel().activeSelf());
  openEntry(kWhiteFence);
  EXPECT_EQ(quantityLine("purchaseCoin"), "4");
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(countOf(kWhiteFence), 4);
  // The carried quantity is also what gets bought, not just what the line shows: 4 * 120 = 480
  // leaves 1120.
  EXPECT_EQ(coins().moneynum, 1600 - 4 * 120);
}

TEST_F(ShopTest, GemsBuyAtAnExactBalanceAndTooFewShowTheGemPage) {
  setGems(5);
  openEntry(kPotion);
  pressPage("purchaseGem/purchase");
  EXPECT_EQ(gems().gemnum, 0);
  EXPECT_EQ(countOf(kPotion), 1);
  // If the text is missing, the empty string fails the comparison, so the test reports it and does
  // not dereference null.
  EXPECT_EQ(gems().gemnumtext != nullptr ? gems().gemnumtext->text() : "", "0");

  setGems(4);
  // The purchase closed its own window only. The shop still stands on the potion's tab, so the
  // entry can be tapped directly.
  tapEntry(kPotion);
  pressPage("purchaseGem/purchase");
  EXPECT_EQ(gems().gemnum, 4);
  EXPECT_EQ(countOf(kPotion), 1);
  EXPECT_TRUE(page("gemlack").activeSelf());
  EXPECT_EQ(page("gemlack/message").getComponent<engine::Text>()->text(), sharedContent()->pages.gemLack);
}

TEST_F(ShopTest, CoinsShortByOneChargeNothingAndAddNothing) {
  setCoins(799);
  openEntry(kNormalEgg);
  // Compared with the count before, so the check does not depend on what a new farm starts with.
  const int before = countOf(kNormalEgg);
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(coins().moneynum, 799);
  EXPECT_EQ(countOf(kNormalEgg), before);
  EXPECT_TRUE(page("moneylack").activeSelf());
  // The failure page is a page of its own: it outlives the window.
  EXPECT_FALSE(page("purchaseCoin").activeSelf());
  pressPage("moneylack/ok");
  EXPECT_FALSE(page("moneylack").activeSelf());
}

TEST_F(ShopTest, APartlyFittingPurchaseChargesOnlyForTheUnitsThatWentIn) {
  // A stack two units below its cap takes two of five.
  for (int i = 0; i < game::rayCamera::kStackCap - 2; ++i) (void)dispatcher().Additem(kFence, card(kFence).getComponent<game::purButton>()->Icon, 3);
  setCoins(1000);
  openEntry(kFence);
  plus("purchaseCoin", 4);
  // The room is the only limit meant to apply here: 5 fences cost 500, well within 1000 coins. If
  // the quantity were not 5, the split into 2 taken and 3 refused would mean nothing.
  ASSERT_EQ(coinWindow().purchaseNum, 5);
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(countOf(kFence), game::rayCamera::kStackCap);
  // Charged by units added, not by units asked for: 2 * 100 leaves 800, where the full total would
  // have left 500.
  EXPECT_EQ(coins().moneynum, 1000 - 2 * 100);
  EXPECT_TRUE(page("partlyAdded").activeSelf());
  EXPECT_EQ(page("partlyAdded/message").getComponent<engine::Text>()->text(),
            "가방에 2개만 들어갔어요.<br>들어간 2개 값만 받았어요.");
  // The full-inventory page is for a purchase of which nothing fits; a partial one has its own
  // message.
  EXPECT_FALSE(page("invenfull").activeSelf());
}

TEST_F(ShopTest, ANewKindWithEveryInventorySlotTakenShowsTheFullPageAndChargesNothing) {
  // Fill every free slot with kinds of their own.
  int code = 39;
  for (game::slot* box : dispatcher().itembox) {
    // Slots the new farm already uses are left alone, as they are taken in any case.
    if (box->itemOX == 1) continue;
    engine::GameObject* icon = card(code).getComponent<game::purButton>()->Icon;
    // Each code must open a slot of its own. Counting up from 39 never reaches the fence's 20, so
    // the purchase below finds neither a free slot nor a stack to join.
    ASSERT_EQ(dispatcher().Additem(code, icon, 3), 1);
    ++code;
  }
  // Enough for a fence, so that lack of room is the only reason left for the purchase to fail.
  setCoins(1000);
  openEntry(kFence);
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(coins().moneynum, 1000);
  EXPECT_EQ(countOf(kFence), 0);
  EXPECT_TRUE(page("invenfull").activeSelf());
}

TEST_F(ShopTest, ABoughtUnitIsAStackWhoseTemplateComesFromTheIcon) {
  setCoins(1000);
  openEntry(kNormalEgg);
  pressPage("purchaseCoin/purchase");
  game::slot* box = stackOf(kNormalEgg);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->playerItem, 11);
  EXPECT_TRUE(box->Prefab != nullptr);
  // One egg at 800 out of 1000 coins.
  EXPECT_EQ(coins().moneynum, 200);
}

TEST_F(ShopTest, TabsShowTheirOwnContentAndSwitchingClosesAnEggPage) {
  openShop();
  for (int t = 1; t <= 4; ++t) {
    pressPage(fmt::format("shopPanel/shop/tab{}", t));
    // All four views are checked after each press, so a tab that opened its own view without
    // hiding the previous one would fail.
    for (int other = 1; other <= 4; ++other) {
      EXPECT_EQ(page(fmt::format("shopPanel/shop/view{}", other)).activeSelf(), other == t);
      EXPECT_EQ(page(fmt::format("shopPanel/shop/tab{}/square", other)).activeSelf(), other == t);
    }
  }
  // Leaves the egg tab on a family page on purpose: switching away must reset it, or returning
  // would show neither the family buttons nor an active list.
  pressPage("shopPanel/shop/view4/eggMainPage/cafeEggButton");
  EXPECT_TRUE(page("shopPanel/shop/view4/cafeEggPage").activeSelf());
  EXPECT_FALSE(page("shopPanel/shop/view4/eggMainPage").activeSelf());
  pressPage("shopPanel/shop/tab2");
  EXPECT_FALSE(page("shopPanel/shop/view4/cafeEggPage").activeSelf());
  // Back on the egg tab the family buttons are there again, not an empty page.
  pressPage("shopPanel/shop/tab4");
  EXPECT_TRUE(page("shopPanel/shop/view4/eggMainPage").activeSelf());
  EXPECT_FALSE(page("shopPanel/shop/view4/basicEggPage").activeSelf());
}

TEST_F(ShopTest, TheSharedDescriptionKeepsItsLineBreaksAndEntriesAreNumbered) {
  openShop();
  for (game::purButton* it : game::entriesOf(page("shopPanel/shop/view3/shop3")))
    EXPECT_EQ(it->itemText, "농장을<br> 꾸밀수 있는<br>아이템입니다.");
  // Numbering starts at 0 in each list and follows the order of the entries, so the last tree
  // carries the list's size minus 1.
  const auto eggs = game::entriesOf(page("shopPanel/shop/view4/basicEggPage/entries/basicEggs"));
  for (std::size_t i = 0; i < eggs.size(); ++i) EXPECT_EQ(eggs[i]->itemorder, static_cast<int>(i));
  const auto trees = game::entriesOf(page("shopPanel/shop/view2/shop2"));
  EXPECT_EQ(trees.back()->itemorder, static_cast<int>(trees.size()) - 1);
  // The window shows the entry's own words.
  tapEntry(33);
  EXPECT_EQ(page("purchaseCoin/itemText").getComponent<engine::Text>()->text(), entry(33).itemText);
}

TEST_F(ShopTest, BothCloseControlsHideThePanelAfterTheirDelay) {
  openShop();
  // Tapped without press(), which would let 0.3 s pass and hide the delay: the panel must still be
  // there right after the tap and gone within 0.1 s.
  tapWidget(page("shopPanel/shop/close"));
  EXPECT_TRUE(panel().activeSelf());
  advance(0.1f);
  EXPECT_FALSE(panel().activeSelf());
  openShop();
  // A tap beside the window closes it as well.
  tapScreen({20, 20});
  advance(0.1f);
  EXPECT_FALSE(panel().activeSelf());
}

// Every medal-locked entry: locked at first, still locked once its medal is earned, open on the
// first visit after the medal's reward has been claimed; a tap while locked does nothing.
TEST_F(ShopTest, MedalLockedEntriesOpenOnlyAfterTheirRewardIsClaimedAndTheShopReopens) {
  // Pairs an entry with the live medal that unlocks it, so the test can earn and claim that medal
  // directly.
  struct Locked {
    int code;
    game::medal* medal;
  };
  std::vector<Locked> locked;
  sharedContent()->shop.forEachEntry([&](const game::catalog::ShopEntry& from, const std::string&) {
    if (!from.lockMedal) return;
    engine::GameObject* list = farm().saveKeeper->medallist1;
    // The catalogue counts medal lists from 1, while the index within a list starts at 0 and is
    // used as a child index unchanged.
    if (from.lockMedal->list == 2) list = farm().saveKeeper->medallist2;
    if (from.lockMedal->list == 3) list = farm().saveKeeper->medallist3;
    locked.push_back({from.code, list->child(static_cast<std::size_t>(from.lockMedal->index))->getComponent<game::medal>()});
  });
  // A lower bound, so the loops below cannot pass on an empty list.
  ASSERT_GE(locked.size(), 8u);
  // Ample coins, so that no coin entry stays shut for want of money.
  setCoins(100000);
  openShop();
  for (const Locked& it : locked) {
    EXPECT_TRUE(entry(it.code).isLock) << it.code;
    EXPECT_TRUE(card(it.code).findChild("lock")->activeSelf()) << it.code;
    // Taken before openTabOf(), so the tab presses fall inside the comparison as well: neither
    // they nor the tap on a locked entry may play one of these clips.
    const int clicks = soundCount("coin") + soundCount("click");
    openTabOf(it.code);
    tapEntry(it.code);
    EXPECT_FALSE(page("purchaseCoin").activeSelf()) << it.code;
    EXPECT_FALSE(page("purchaseGem").activeSelf()) << it.code;
    EXPECT_EQ(soundCount("coin") + soundCount("click"), clicks) << it.code;
    // The whole target is added in one call, which earns the medal but does not claim its reward.
    it.medal->nowCount(it.medal->maxnum);
    ASSERT_TRUE(it.medal->istrue);
  }
  pressPage("shopPanel/shop/close");
  openShop();
  for (const Locked& it : locked) EXPECT_TRUE(entry(it.code).isLock) << "earned, not claimed: " << it.code;
  // The claim is set on the medal directly, in place of the player collecting it. Being earned and
  // being claimed are separate states, and only the second one counts for the lock.
  for (const Locked& it : locked) it.medal->rewardcheck = true;
  EXPECT_TRUE(entry(locked.front().code).isLock);  // nothing opens before the shop is opened again
  pressPage("shopPanel/shop/close");
  openShop();
  for (const Locked& it : locked) {
    EXPECT_FALSE(entry(it.code).isLock) << it.code;
    EXPECT_FALSE(card(it.code).findChild("lock")->activeSelf()) << it.code;
  }
  openTabOf(locked.front().code);
  tapEntry(locked.front().code);
  // The first locked entry may cost coins or gems, so either window will do.
  EXPECT_TRUE(page("purchaseCoin").activeSelf() || page("purchaseGem").activeSelf());
}

// A level view whose level the test sets, so each requirement can be tried without buying the
// upgrades that lead up to it.
class FixedIsland : public game::IslandLevelView {
 public:
  std::int32_t level = 1;
  std::int32_t nowlevel() const override { return level; }
  std::int32_t islandupprice(std::int32_t index) const override {
    // The index must lie between 0 and 3. Level 1 is expected to show the first price, 3000, and
    // level 4 the last, 100000; level 5 has none and is expected to show an empty text.
    static constexpr std::int32_t kPrices[] = {3000, 10000, 50000, 100000};
    return kPrices[index];
  }
};

// The medal count is tried against the requirement of one level. The price is compared as text,
// because the top level shows an empty one.
struct IslandCase {
  int level;
  int medals;
  bool opens;
  const char* price;
};

class IslandEntryTest : public ShopTest, public ::testing::WithParamInterface<IslandCase> {};

TEST_P(IslandEntryTest, TheIslandUpgradeOpensAtItsLevelsMedalCountAndShowsItsPrice) {
  const IslandCase c = GetParam();
  FixedIsland island;
  island.level = c.level;
  // Price and lock come from two components, so both get the same view; otherwise one would still
  // follow the farm's own island. They hold the address of a local, which must therefore outlive
  // every shop opening in this test.
  shopBuilding().getComponent<game::shopIslandprice>()->islandprice = &island;
  shopBuilding().getComponent<game::shopIslandLock>()->getLevel = &island;
  farm().state->medalcount = c.medals;
  openShop();
  auto* upgrade = page("shopPanel/shop/view1/shop1/islandUpgrade").getComponent<game::purButton>();
  EXPECT_EQ(upgrade->isLock, !c.opens);
  EXPECT_EQ(page("shopPanel/shop/view1/shop1/islandUpgrade/lock").activeSelf(), !c.opens);
  EXPECT_EQ(page("shopPanel/shop/view1/shop1/islandUpgrade/price").getComponent<engine::Text>()->text(), c.price);
}

// The pairs stand just below and at the requirements: 3 medals for level 1, 7 for level 2 and 15
// for level 4. At level 5 even 36 medals leave the entry locked.
INSTANTIATE_TEST_SUITE_P(Shop, IslandEntryTest,
                         ::testing::Values(IslandCase{1, 2, false, "3000"}, IslandCase{1, 3, true, "3000"},
                                           IslandCase{2, 6, false, "10000"}, IslandCase{2, 7, true, "10000"},
                                           IslandCase{4, 14, false, "100000"}, IslandCase{4, 15, true, "100000"},
                                           IslandCase{5, 36, false, ""}));

TEST_F(ShopTest, TheIslandEntryStartsLockedWithItsFirstRequirement) {
  auto* upgrade = page("shopPanel/shop/view1/shop1/islandUpgrade").getComponent<game::purButton>();
  EXPECT_TRUE(upgrade->isLock);
  // Checked without opening the shop: the lock and its text are in place as soon as the farm is
  // built.
  EXPECT_EQ(upgrade->lockText->text(), sharedContent()->pages.islandLockLevel1);
}

}  // namespace
}  // namespace farmtest

namespace farmtest {
namespace {

// The island upgrade with the farm's own island level-up: opened by medals, bought from the
// shop, which closes, and locked again at the next level's requirement.
TEST_F(ShopTest, TheIslandUpgradeIsBoughtFromTheShopAndLocksAgainAtTheNextRequirement) {
  farm().state->medalcount = 3;
  setCoins(3000);
  openShop();
  auto* upgrade = page("shopPanel/shop/view1/shop1/islandUpgrade").getComponent<game::purButton>();
  ASSERT_FALSE(upgrade->isLock);
  EXPECT_EQ(page("shopPanel/shop/view1/shop1/islandUpgrade/price").getComponent<engine::Text>()->text(), "3000");
  pressPage("shopPanel/shop/view1/shop1/islandUpgrade");
  ASSERT_TRUE(page("islandLevelup").activeSelf());
  pressPage("islandLevelup/window/accept");
  EXPECT_EQ(coins().moneynum, 0);
  EXPECT_FALSE(panel().activeSelf()) << "the level-up closes the shop";
  // The level-up itself renews the lock, before the shop is opened again: level 2 asks for 7
  // medals and the farm still has 3.
  EXPECT_TRUE(upgrade->isLock);
  EXPECT_EQ(upgrade->lockText->text(), "업적 7개 이상 \n달성하기");
  openShop();
  EXPECT_TRUE(upgrade->isLock);
  EXPECT_EQ(page("shopPanel/shop/view1/shop1/islandUpgrade/price").getComponent<engine::Text>()->text(), "10000");
  // A tap while locked opens nothing.
  pressPage("shopPanel/shop/view1/shop1/islandUpgrade");
  EXPECT_FALSE(page("islandLevelup").activeSelf());
}

}  // namespace
}  // namespace farmtest

namespace farmtest {
namespace {

// A quantity whose total passes what 32 bits hold is still too dear, not a wrapped small price.
TEST_F(ShopTest, TheTotalIsTakenInSixtyFourBits) {
  constexpr int kWindmillPrice = 8000;  // code 82
  // The largest balance the field can hold, 2147483647, so only a total taken in more than 32 bits
  // can exceed it.
  setCoins(std::numeric_limits<std::int32_t>::max());
  openEntry(82);
  // Set directly, since reaching it by presses is not practical. 300000 * 8000 = 2400000000 would
  // wrap to -1894967296 in 32 bits, which would look affordable.
  coinWindow().purchaseNum = 300000;  // 2.4 billion coins: one press past the balance, many times over
  ASSERT_EQ(coinWindow().itemprice, kWindmillPrice);
  EXPECT_EQ(coinWindow().total(), 300000LL * kWindmillPrice);
  pressPage("purchaseCoin/plus");
  EXPECT_EQ(coinWindow().purchaseNum, 300000) << "the plus test compares the true total";
  pressPage("purchaseCoin/purchase");
  EXPECT_EQ(coins().moneynum, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(countOf(82), 0);
  EXPECT_TRUE(page("moneylack").activeSelf());
}

}  // namespace
}  // namespace farmtest

// The collection book in the real farm: opened from the new-kind page on the kind just met, its
// stamps (a silhouette and "???" while a kind is not obtained), the one-time claims of coins and
// chick potions, a full inventory, the series tabs and their pages.
#include <gtest/gtest.h>

#include <string>

#include "common/farm_state.hpp"
#include "ducks/money.hpp"
#include "eggs/collection/collection_book.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/ui/graphic.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "items/item_category.hpp"
#include "items/real_farm_fixture.hpp"
#include "items/slot.hpp"
#include "touch/ray_camera.hpp"

namespace farmtest {
namespace {

// Widgets are found by their path and the real buttons are pressed, so a renamed object breaks
// these tests. The pane's claim button and received marker are read as a pair: after a paid claim
// the marker shows and the button is gone, after a refused one it is the other way round.
class CollectionBookTest : public RealFarmFixture {
 protected:
  game::StampCheck& stamps() { return *farm().stampCheck; }
  std::string text(const std::string& path) { return page(path).getComponent<engine::Text>()->text(); }
  engine::GameObject& book() { return page("collectionBook"); }
  engine::GameObject& claim() { return page("collectionBook/window/detail/rewardbutton"); }
  engine::GameObject& received() { return page("collectionBook/window/detail/rewardtext"); }
  // A new kind met: two seconds on, its page; its button opens the book on that kind.
  void meetAndOpen(int position) {
    // Positions count from zero while the book's numbers count from one, so position 3 reads
    // "No.04". Calling the check directly skips the two-second wait that follows a hatch, so a
    // short advance is enough before the page is pressed.
    stamps().stpcheck(position);
    advance(0.3f);  // the page pops in
    // Positions 12 and 19 are announced on the secret page and the other positions used here on
    // the ordinary one. Both pages carry a button of the same name, so only the page part of the
    // path changes.
    const std::string pageName = position == 12 || position == 19 ? "secretDuckPage" : "newDuckPage";
    pressPage(pageName + "/window/collectiongo");
    // A fatal assertion inside a helper returns from the helper alone; the calling test still runs
    // its next line.
    ASSERT_TRUE(book().activeSelf());
  }
  // Returns the code of the first catalogue entry in the chick potion category, found by category
  // so that no test fixes the number. Zero means that there is no such entry.
  int potionCode() {
    for (engine::GameObject* entry : farm().itemdatalist->children()) {
      const auto* record = game::catalogueIconOf(*entry)->getComponent<game::item>();
      if (record->Playeritem == game::itemcategory::kChickPotion) return record->itemcode;
    }
    return 0;
  }
  // One unit of every other kind until no slot is left.
  void fillInventory() {
    for (engine::GameObject* entry : farm().itemdatalist->children()) {
      engine::GameObject* icon = game::catalogueIconOf(*entry);
      const auto* record = icon->getComponent<game::item>();
      // Potions are left out so that no stack of them exists for a later claim to join. Additem's
      // result is dropped because refusals are expected once the slots run out.
      if (record->itemcode == potionCode()) continue;
      (void)dispatcher().Additem(record->itemcode, icon, record->Playeritem);
    }
  }
};

// The wallet starts at 100 rather than zero, so 100 + 2000 = 2100 shows that the reward is added
// to the coins held and does not replace them.
TEST_F(CollectionBookTest, ANewKindAtPositionThreeOpensOnItAndPaysTwoThousandCoinsOnce) {
  setCoins(100);
  meetAndOpen(3);
  EXPECT_TRUE(page("collectionBook/window/basicPage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/secretPage").activeSelf());
  EXPECT_EQ(text("collectionBook/window/detail/duckname"), "하늘 오리");
  EXPECT_EQ(text("collectionBook/window/detail/ducknum"), "No.04");
  EXPECT_EQ(text("collectionBook/window/detail/rewardAmount"), "x2000");
  ASSERT_TRUE(claim().activeSelf());

  press(claim());
  EXPECT_EQ(coins().moneynum, 2100);
  EXPECT_TRUE(received().activeSelf());
  EXPECT_FALSE(claim().activeSelf());

  // Pressed again from its stamp: the marker, no claim; a second claim pays nothing.
  pressPage("collectionBook/window/basicPage/stamp3");
  EXPECT_TRUE(received().activeSelf());
  EXPECT_FALSE(claim().activeSelf());
  // The button is inactive by now and cannot be pressed, so its handler is called directly. This
  // proves that the handler itself refuses a second payment, not just that the button is hidden.
  claim().getComponent<game::rewardbutton>()->rewardClick();
  EXPECT_EQ(coins().moneynum, 2100);
}

// Meeting kind 3 first matters: its claim button is showing when stamp 7 is pressed, so the test
// also covers the change from a claimable kind to one not obtained.
TEST_F(CollectionBookTest, AnUnobtainedKindShowsQuestionMarksASilhouetteAndNothingToClaim) {
  meetAndOpen(3);
  pressPage("collectionBook/window/basicPage/stamp7");
  EXPECT_EQ(text("collectionBook/window/detail/duckname"), "???");
  EXPECT_EQ(text("collectionBook/window/detail/duckcoin"), "???");
  EXPECT_EQ(text("collectionBook/window/detail/ducknum"), "No.08");
  // The expected values come from the farm's own content, so a retuned silhouette colour does not
  // break the test. Alpha is compared on the large picture and red on the stamp's.
  const auto& clear = farm().content->collection.clear;
  EXPECT_FLOAT_EQ(page("collectionBook/window/detail/main").getComponent<engine::Image>()->color.a, clear.a);
  EXPECT_FLOAT_EQ(page("collectionBook/window/basicPage/stamp7/picture").getComponent<engine::Image>()->color.r,
                  clear.r);
  EXPECT_FALSE(claim().activeSelf()) << "the button of the kind shown before is gone";
  // A claim aimed at a kind not obtained does nothing either.
  setCoins(0);
  auto& button = *claim().getComponent<game::rewardbutton>();
  // The hidden button is pointed at position 7 by hand, which leaves the handler's own check of
  // the stamp as the thing under test. Coins were set to 0, so a payment of any size would show.
  button.ducknum = 7;
  button.rewardClick();
  EXPECT_EQ(coins().moneynum, 0);
}

TEST_F(CollectionBookTest, PositionFiveGivesExactlyThreeChickPotions) {
  // Without this check a missing potion would give code 0, and the counts below would be comparing
  // the wrong item.
  ASSERT_NE(potionCode(), 0);
  const int before = countOf(potionCode());
  meetAndOpen(5);
  press(claim());
  EXPECT_EQ(countOf(potionCode()), before + 3);
  EXPECT_TRUE(received().activeSelf());
}

// The inventory is filled before the kind is met, because the claim has to find no free slot at
// the moment it is pressed.
TEST_F(CollectionBookTest, APotionClaimIntoAFullInventoryShowsTheNoticeAndStaysClaimable) {
  fillInventory();
  engine::GameObject* potionIcon = nullptr;
  for (engine::GameObject* entry : farm().itemdatalist->children())
    if (game::catalogueIconOf(*entry)->getComponent<game::item>()->itemcode == potionCode())
      potionIcon = game::catalogueIconOf(*entry);
  // With no potion stack to join, the reward could go in only through a free slot. A count of 0
  // here also makes the 0 after the claim mean that nothing was given.
  ASSERT_EQ(countOf(potionCode()), 0);
  meetAndOpen(5);
  press(claim());
  EXPECT_TRUE(page("collectionInvenFull").activeSelf());
  EXPECT_EQ(countOf(potionCode()), 0);
  EXPECT_FALSE(received().activeSelf());
  EXPECT_TRUE(claim().activeSelf());
  ASSERT_NE(potionIcon, nullptr);
}

// The plus button depends on the series: from the cafe page it leads to the pudding page, from the
// basic page to the secret one. Position 14 is a cafe kind, so opening the book on it must set
// series 1.
TEST_F(CollectionBookTest, TheCafeSeriesPagesToThePuddingAndBackAndEveryWayInSetsTheSeries) {
  meetAndOpen(14);
  EXPECT_EQ(farm().state->collectionSeries, 1);
  EXPECT_TRUE(page("collectionBook/window/cafePage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/basicPage").activeSelf());
  EXPECT_EQ(text("collectionBook/window/detail/rewardAmount"), "x6000");
  pressPage("collectionBook/window/pagePlus");
  EXPECT_TRUE(page("collectionBook/window/puddingPage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/cafePage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/secretPage").activeSelf());
  pressPage("collectionBook/window/pageMinus");
  EXPECT_TRUE(page("collectionBook/window/cafePage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/puddingPage").activeSelf());

  // Closed and opened from its own control: the basic series, whatever was shown last.
  pressPage("collectionBook/window/collectionX");
  EXPECT_FALSE(book().activeSelf());
  press(hud("duckUI/collectionGo"));
  EXPECT_EQ(farm().state->collectionSeries, 0);
  EXPECT_TRUE(page("collectionBook/window/basicPage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/cafePage").activeSelf());
  // The same button as before, now with series 0. Had the cafe series survived the closing, this
  // press would lead to the pudding page again.
  pressPage("collectionBook/window/pagePlus");
  EXPECT_TRUE(page("collectionBook/window/secretPage").activeSelf());
  EXPECT_FALSE(page("collectionBook/window/puddingPage").activeSelf());
}

// The reward is three potions or none. A partial grant would fill the stack and leave the player
// short of the rest, so the claim must leave the stack untouched and stay open.
TEST_F(CollectionBookTest, APotionStackWithRoomForFewerThanThreeTakesNoneAndStaysClaimable) {
  engine::GameObject* potionIcon = nullptr;
  for (engine::GameObject* entry : farm().itemdatalist->children())
    if (game::catalogueIconOf(*entry)->getComponent<game::item>()->itemcode == potionCode())
      potionIcon = game::catalogueIconOf(*entry);
  ASSERT_NE(potionIcon, nullptr);
  ASSERT_EQ(dispatcher().Additem(potionCode(), potionIcon, game::itemcategory::kChickPotion), 1);
  game::slot* stack = stackOf(potionCode());
  ASSERT_NE(stack, nullptr);
  // The count is written straight into the slot to reach the edge: two more would fit and the
  // claim brings three, one too many.
  stack->itemNum = game::rewardbutton::kStackCap - 2;  // room for two more, not three
  meetAndOpen(5);
  press(claim());
  EXPECT_EQ(stack->itemNum, game::rewardbutton::kStackCap - 2);
  EXPECT_TRUE(page("collectionInvenFull").activeSelf());
  EXPECT_TRUE(claim().activeSelf());
  EXPECT_FALSE(received().activeSelf());
}

}  // namespace
}  // namespace farmtest

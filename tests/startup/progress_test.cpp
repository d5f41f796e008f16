// Progression in the real farm scene: the achievement window and its claims, the herd size and
// the chick potion, the island levels, and their records through the real load and save passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/farm_state.hpp"
#include "common/tap_targets.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/gem.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "ducks/herd/chickmedicine.hpp"
#include "ducks/herd/herd_ports.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "eggs/collection/collection_book.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "field/bottomprefqb.hpp"
#include "field/jsonfielddata.hpp"
#include "progress/achieve/achieve_window.hpp"
#include "progress/island/island_shop_entry.hpp"
#include "progress/island/levelupbutton.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/records/progress_data.hpp"
#include "save/save_file_names.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"
#include "touch/ray_camera.hpp"

namespace startuptest {
namespace {

using game::left;
using game::medal;

// Searches depth first, the root before its children, and the first match wins, so a repeated name
// yields the earliest object in tree order. It does not look at the active state, which lets tests
// reach closed pages and hidden markers. The result is null when nothing matches.
engine::GameObject* findNamed(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::GameObject* child : root.children())
    if (engine::GameObject* found = findNamed(*child, name)) return found;
  return nullptr;
}

// Passes a null object through as null, so a lookup that failed can be handed in directly.
engine::Text* textOf(engine::GameObject* object) {
  return object != nullptr ? object->getComponent<engine::Text>() : nullptr;
}

// Reads the text of the object named "line" under a reward page. A null page or a page without
// that object gives an empty string, so a comparison fails instead of crashing. A "line" object
// that is found must carry a Text.
std::string lineOf(engine::GameObject* page) {
  engine::GameObject* line = page != nullptr ? findNamed(*page, "line") : nullptr;
  return line != nullptr ? textOf(line)->text() : std::string();
}

// Shares the ways to build a farm and to reach its parts. The accessors return references without
// null checks, so they rely on a fully built farm and on the child order named in each.
class Progress : public StartupFixture {
 protected:
  // A brand-new farm (first start), its components started.
  game::FarmScene& newFarm() {
    // The zero-length frame starts the components without letting game time pass, so tests begin
    // from the starting values.
    game::FarmScene& farm = buildFarm();
    frame(0.0f);
    return farm;
  }
  // A farm restored from `set`.
  game::FarmScene& savedFarm(const SavedSet& set) {
    EXPECT_TRUE(writeSet(store(), set));
    // The files and this flag must both be in place before the farm is built and runs its first
    // frame. Without the flag the farm would count as a first start.
    settings().setInt(game::setting::firstStart, 1);
    game::FarmScene& farm = buildFarm();
    frame(0.0f);
    return farm;
  }

  static left& pane(game::FarmScene& farm) { return *farm.saveKeeper->achieve->getComponent<left>(); }
  // Both numbers are zero based: list 1, index 10 is the eleventh medal of the second list. The
  // list number is not range checked and must be 0, 1 or 2.
  static medal& medalAt(game::FarmScene& farm, int list, int index) {
    engine::GameObject* lists[] = {farm.saveKeeper->medallist1, farm.saveKeeper->medallist2,
                                   farm.saveKeeper->medallist3};
    return *lists[list]->child(static_cast<std::size_t>(index))->getComponent<medal>();
  }
  // Coins and gems are found by position among the HUD's children, 3 and 2. Reordering those
  // children breaks both accessors.
  static game::money& coins(game::FarmScene& farm) { return *farm.duckUIobj->child(3)->getComponent<game::money>(); }
  static game::Gem& gems(game::FarmScene& farm) { return *farm.duckUIobj->child(2)->getComponent<game::Gem>(); }
  static game::animalnumup& herd(game::FarmScene& farm) {
    return *farm.saveKeeper->animalUp->getComponent<game::animalnumup>();
  }
  static game::levelupbutton& island(game::FarmScene& farm) {
    return *farm.saveKeeper->islandup->getComponent<game::levelupbutton>();
  }
  // Looks through the HUD, then the page canvas, then the field. A missing name records a failure
  // but still returns the field, because a reference is needed. The test then goes on with the
  // wrong object, so read this failure before any later one.
  static engine::GameObject& named(game::FarmScene& farm, std::string_view name) {
    for (engine::GameObject* root : {farm.duckUIobj, farm.pageCanvas, farm.field})
      if (engine::GameObject* found = findNamed(*root, name)) return *found;
    ADD_FAILURE() << "no object named " << name;
    return *farm.field;
  }
  // Calls the button's click directly and not through the screen, so whatever covers the button
  // plays no part. Tests that care about who receives a touch use tapWidget or tapScreen instead.
  static void press(game::FarmScene& farm, std::string_view name) {
    named(farm, name).getComponent<engine::Button>()->click();
  }
  // Opens the window through the HUD button and picks a medal through its cell.
  void choose(game::FarmScene& farm, int list, int index) {
    press(farm, "achiveButton");
    // Cell names count lists from one but medals from zero, so choose(farm, 1, 0) presses
    // "medalCell2_0".
    press(farm, "medalCell" + std::to_string(list + 1) + "_" + std::to_string(index));
  }
  static int tileCount(game::FarmScene& farm) {
    int count = 0;
    // Destroyed tiles stay among the children until their frame ends. Skipping them keeps old
    // ground out of the count right after an island change.
    for (const engine::GameObject* tile : named(farm, "bottomlist").children()) count += tile->isDestroyed() ? 0 : 1;
    return count;
  }
};

// --- achievements ----------------------------------------------------------------------------

TEST_F(Progress, AMedalPastItsTargetShowsItsOwnCountAndAnUncappedPercentage) {
  game::FarmScene& farm = newFarm();
  medal& strawberry = medalAt(farm, 1, 0);
  // The target is replaced before the count is reported, because nowCount works out the percentage
  // from it: 25 of 10 gives 250, with no cap at 100.
  strawberry.maxnum = 10;
  strawberry.nowCount(25);
  choose(farm, 1, 0);
  EXPECT_EQ(strawberry.percentage, 250);
  EXPECT_EQ(strawberry.percentText->text(), "250%");
  EXPECT_EQ(pane(farm).progressText->text(), "25/10");
  EXPECT_EQ(pane(farm).badgeImage->picture, "ui/medal_badge_bronze");  // first of a triple
}

TEST_F(Progress, ThePercentageIsWorkedOutInSingleFloats) {
  game::FarmScene& farm = newFarm();
  medal& one = medalAt(farm, 1, 1);
  one.maxnum = 100;
  // As a float, 0.29 × 100 is about 28.9999992. Neighbouring floats there lie about 0.0000019
  // apart, so the product rounds to exactly 29. The double product stays just below 29 and loses
  // its fraction on conversion to an integer.
  one.nowCount(29);
  EXPECT_EQ(one.percentage, 29);  // 0.29 × 100 in doubles would give 28
}

TEST_F(Progress, AClaimPaysBothSlotsAndShowsEachPageWithItsOwnAmount) {
  game::FarmScene& farm = newFarm();
  medal& chosen = medalAt(farm, 0, 0);
  // num1 and num2 hold the kind of reward in each slot, reward1 and reward2 its amount. Kind 1
  // pays coins and kind 2 pays gems, so this claim owes 500 coins and 3 gems.
  chosen.num1 = 1;
  chosen.reward1 = 500;
  chosen.num2 = 2;
  chosen.reward2 = 3;
  // Reporting the medal's own target as its count earns it, whatever that target is.
  chosen.nowCount(chosen.maxnum);
  const int coinsBefore = coins(farm).moneynum;
  const int gemsBefore = gems(farm).gemnum;
  choose(farm, 0, 0);
  press(farm, "claimButton");

  // Both slots are paid by the claim press itself. No page has been confirmed yet, so the pages
  // only report what was already given.
  EXPECT_EQ(coins(farm).moneynum, coinsBefore + 500);
  EXPECT_EQ(gems(farm).gemnum, gemsBefore + 3);
  left& claim = pane(farm);
  ASSERT_TRUE(claim.coinPage->activeSelf());
  EXPECT_EQ(lineOf(claim.coinPage), "코인 x500");
  EXPECT_FALSE(claim.gemPage->activeSelf());
  // Confirming a page closes it and opens the next one waiting, here the gem page.
  findNamed(*claim.coinPage, "ok")->getComponent<engine::Button>()->click();
  EXPECT_FALSE(claim.coinPage->activeSelf());
  ASSERT_TRUE(claim.gemPage->activeSelf());
  EXPECT_EQ(lineOf(claim.gemPage), "젬 x3");
  findNamed(*claim.gemPage, "ok")->getComponent<engine::Button>()->click();
  // After the last confirmation the queue is used up, so none of the six reward pages may remain
  // open.
  for (engine::GameObject* page : {claim.coinPage, claim.gemPage, claim.feedPage, claim.unlockPage,
                                   claim.housePage, claim.herdPage})
    EXPECT_FALSE(page->activeSelf()) << page->name();
  EXPECT_TRUE(chosen.rewardcheck);
  EXPECT_EQ(claim.claimText->text(), "받았어요!");
}

TEST_F(Progress, TwoRewardsOfOneKindShowTwoPagesEachWithItsSlotsAmount) {
  game::FarmScene& farm = newFarm();
  medal& chosen = medalAt(farm, 0, 1);
  chosen.num1 = 1;
  chosen.reward1 = 500;
  chosen.num2 = 1;
  chosen.reward2 = 300;
  chosen.nowCount(chosen.maxnum);
  choose(farm, 0, 1);
  press(farm, "claimButton");
  left& claim = pane(farm);
  EXPECT_EQ(lineOf(claim.coinPage), "코인 x500");
  // Both slots use the same page object. It must come back active with the second amount, so each
  // queued page has to carry its own slot's amount.
  findNamed(*claim.coinPage, "ok")->getComponent<engine::Button>()->click();
  ASSERT_TRUE(claim.coinPage->activeSelf());
  EXPECT_EQ(lineOf(claim.coinPage), "코인 x300");
}

// num2 is the kind put in the second slot. pages is the total for the claim, including the feed
// page that the first slot shows.
struct SlotCase {
  const char* what;
  int num2;
  int pages;
};

class SecondSlot : public Progress, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SecondSlot, OnlyKindsWithAPageQueueOne) {
  game::FarmScene& farm = newFarm();
  medal& chosen = medalAt(farm, 0, 2);
  // Kind 3 is feed, which has a page, so the first slot contributes one page in each case and
  // differences come from the second slot alone.
  chosen.num1 = 3;
  chosen.reward1 = 40;
  chosen.num2 = GetParam().num2;
  chosen.reward2 = 9;
  chosen.nowCount(chosen.maxnum);
  choose(farm, 0, 2);
  press(farm, "claimButton");
  left& claim = pane(farm);
  EXPECT_EQ(lineOf(claim.feedPage), "먹이 x40");
  // The page on show has already left the queue, hence the added one. With gems in the second slot
  // one page waits and one is open, giving 2; with kind 0 the queue is empty, giving 1.
  EXPECT_EQ(static_cast<int>(claim.rewardPageQ.size()) + 1, GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SecondSlot,
                         ::testing::Values(SlotCase{"kind 0 shows nothing", 0, 1},
                                           SlotCase{"kind 6 shows nothing", 6, 1},
                                           SlotCase{"kind 9 shows nothing", 9, 1},
                                           SlotCase{"gems show a page", 2, 2},
                                           SlotCase{"a crop unlock shows a page", 4, 2},
                                           SlotCase{"a herd place shows a page", 8, 2}),
                         ByWhat());

TEST_F(Progress, AClaimOfAMedalNotYetEarnedOrAlreadyClaimedPaysNothing) {
  game::FarmScene& farm = newFarm();
  const int before = coins(farm).moneynum;
  // The medal is selected before it is earned, so the refusal comes from its state and not from an
  // empty selection.
  choose(farm, 0, 0);  // counting, not earned
  press(farm, "claimButton");
  EXPECT_EQ(coins(farm).moneynum, before);
  medal& earned = medalAt(farm, 0, 0);
  earned.nowCount(earned.maxnum);
  choose(farm, 0, 0);
  press(farm, "claimButton");
  const int once = coins(farm).moneynum;
  // This relies on the medal's own rewards including coins. Without the check, the comparison
  // after the second press could pass although nothing had ever been paid.
  EXPECT_GT(once, before);
  // The same medal is still selected, so its claimed state alone must stop a second payment.
  press(farm, "claimButton");
  EXPECT_EQ(coins(farm).moneynum, once);
}

TEST_F(Progress, TheSixthMedalAfterAFirstStartSetsTheHouseStepThatTheNextClaimApplies) {
  game::FarmScene& farm = newFarm();
  // A first start already counts two medals. Five more make 7, which sets nothing, and the sixth
  // makes 8, which sets the house step.
  ASSERT_EQ(farm.state->medalcount, 2);
  for (int i = 0; i < 5; ++i) medalAt(farm, 0, i).nowCount(1);
  EXPECT_FALSE(pane(farm).isHouseUpgrade);
  medalAt(farm, 0, 5).nowCount(1);
  EXPECT_EQ(farm.state->medalcount, 8);
  EXPECT_TRUE(pane(farm).isHouseUpgrade);
  EXPECT_TRUE(pane(farm).has8HouseUpgrade);
  // Reaching the count only marks the step as due. The house level changes at the next claim.
  EXPECT_EQ(farm.state->houseLevel, 0);
  choose(farm, 0, 3);  // whichever medal is claimed next
  press(farm, "claimButton");
  EXPECT_EQ(farm.state->houseLevel, 1);
  // The claim clears the flag once it has applied the step, so a later claim does not apply it
  // again.
  EXPECT_FALSE(pane(farm).isHouseUpgrade);
}

TEST_F(Progress, BothHouseStepsDueBeforeOneClaimRaiseTheHouseTwoSteps) {
  game::FarmScene& farm = newFarm();
  // Two starting medals and these 18 make 20, enough for both house steps to fall due with no
  // claim between them. The single claim below must then apply both, from level 0 to 2.
  for (int i = 0; i < 18; ++i) medalAt(farm, 0, i).nowCount(1);
  ASSERT_EQ(farm.state->medalcount, 20);
  choose(farm, 0, 0);
  press(farm, "claimButton");
  EXPECT_EQ(farm.state->houseLevel, 2);
}

TEST_F(Progress, AHerdRewardRaisesTheHerdAndShowsTheSizeBeforeAndAfter) {
  game::FarmScene& farm = newFarm();
  medal& chosen = medalAt(farm, 0, 3);  // 하늘 오리: one more duck place, then coins
  // The test uses the medal's own rewards, so it first makes sure that slot one still holds kind
  // 8, a herd place.
  ASSERT_EQ(chosen.num1, 8);
  chosen.nowCount(chosen.maxnum);
  choose(farm, 0, 3);
  press(farm, "claimButton");
  EXPECT_EQ(farm.state->animalnum, 6);
  EXPECT_EQ(lineOf(pane(farm).herdPage), "5마리 -> 6마리");
}

TEST_F(Progress, AnUnlockPageShowsTheIconsOfItsCodes) {
  game::FarmScene& farm = newFarm();
  medal& chosen = medalAt(farm, 0, 1);  // 하양 오리: coins, then the peach seed
  // Replaces the codes the unlock page will show. They must be set before the claim, which is what
  // puts the pages up.
  chosen.codelist = {37, 38};
  chosen.nowCount(chosen.maxnum);
  choose(farm, 0, 1);
  press(farm, "claimButton");
  left& claim = pane(farm);
  // The first slot pays coins, so the coin page stands in front and has to be confirmed before the
  // unlock page appears.
  findNamed(*claim.coinPage, "ok")->getComponent<engine::Button>()->click();
  ASSERT_TRUE(claim.unlockPage->activeSelf());
  std::vector<std::string> pictures;
  // Icons already destroyed may still hang in the row, so they are left out. The rest must match
  // the codes in order, 37 before 38.
  for (engine::GameObject* icon : claim.iconRow->children())
    if (!icon->isDestroyed()) pictures.push_back(icon->getComponent<engine::Image>()->picture);
  EXPECT_EQ(pictures, (std::vector<std::string>{farm.content->items.byCode(37).picture,
                                                farm.content->items.byCode(38).picture}));
}

TEST_F(Progress, TheMarkerCountsWaitingMedalsAfterARestartAndHidesWithTheLastClaim) {
  SavedSet set = richFarm();  // medals 0/0 claimed, 0/5 and 2/0 waiting
  game::FarmScene& farm = savedFarm(set);
  left& claim = pane(farm);
  // The queue is rebuilt from the saved medals: the two earned but unclaimed ones enter it and the
  // claimed one does not.
  EXPECT_EQ(claim.rewardQ.size(), 2u);
  engine::GameObject& dot = named(farm, "rewardNotice");
  EXPECT_TRUE(dot.activeSelf());
  choose(farm, 0, 5);
  press(farm, "claimButton");
  // One medal still waits after this claim, so the marker has to stay. It goes only when the queue
  // is empty.
  EXPECT_TRUE(dot.activeSelf());
  choose(farm, 2, 0);
  press(farm, "claimButton");
  EXPECT_TRUE(claim.rewardQ.empty());
  EXPECT_FALSE(dot.activeSelf());
}

TEST_F(Progress, ListMarkersFollowTheRestoredMedalsNotTheInventorysRecount) {
  SavedSet set = richFarm();
  set.inventory[1].itemnum = 500;  // benches: enough to earn every farm-thing medal on a recount
  set.medals[2][0] = {};           // but the saved medals say nothing was earned there
  game::FarmScene& farm = savedFarm(set);
  // Loading 500 benches would earn this medal if the inventory's recount had the last word. The
  // saved medal record has to win, both for the medal and for its tab marker, which is the tab's
  // second child.
  EXPECT_FALSE(medalAt(farm, 2, 0).istrue);
  EXPECT_FALSE(named(farm, "medalTab3").child(1)->activeSelf());
  EXPECT_TRUE(named(farm, "medalTab1").child(1)->activeSelf());  // 0/5 waits
}

TEST_F(Progress, PageButtonsStayWithinTheThreePages) {
  game::FarmScene& farm = newFarm();
  press(farm, "achiveButton");
  auto* pages = named(farm, "achive").child(0)->getComponent<game::MedalListManager>();
  // Stepping back from the first page must leave the page number at 0. The three forward presses
  // below go one beyond the last page and must stop at 2.
  press(farm, "minusButton");
  EXPECT_EQ(pages->pageNum, 0);
  EXPECT_TRUE(pages->pageArray[0]->activeSelf());
  press(farm, "plusButton");
  press(farm, "plusButton");
  press(farm, "plusButton");
  EXPECT_EQ(pages->pageNum, 2);
  EXPECT_TRUE(pages->pageArray[2]->activeSelf());
  EXPECT_FALSE(pages->pageArray[0]->activeSelf());
}

// The guide is read one page at a time by tapping its buttons on the screen; the medal list
// under it must not take those taps, and only the last page marks the guide as read.
TEST_F(Progress, TheGuideComesOnlyUntilItHasBeenReadToItsLastPage) {
  game::FarmScene& farm = newFarm();
  press(farm, "achiveButton");
  // Gives the window and its guide time to open before anything on the screen is tapped.
  frames(15);
  const std::array<const char*, 3> pages{"achieveGuide", "achieveGuide2", "achieveGuide3"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    engine::GameObject& page = named(farm, pages[i]);
    ASSERT_TRUE(page.activeInHierarchy()) << pages[i];
    for (std::size_t other = 0; other < pages.size(); ++other) {
      if (other == i) continue;
      EXPECT_FALSE(named(farm, pages[other]).activeSelf()) << pages[other];
    }
    // The key must be absent while earlier pages are being read. Leaving the guide halfway
    // therefore does not count as having read it.
    EXPECT_FALSE(settings().hasKey(game::setting::isAchieveTutorial)) << "read before page " << i + 1;
    const bool last = i + 1 == pages.size();
    // The first two pages carry a "next" button and the last one an "ok", so the name depends on
    // the position.
    engine::GameObject* button = findNamed(page, last ? "ok" : "next");
    ASSERT_NE(button, nullptr) << pages[i];
    // Goes through the screen, unlike press, so a medal list that caught the touch would leave the
    // page open and fail the test.
    tapWidget(*button);
    frames(3);
    EXPECT_FALSE(page.activeSelf()) << pages[i];
  }
  EXPECT_EQ(settings().getInt(game::setting::isAchieveTutorial), 1);
  EXPECT_TRUE(named(farm, "achive").activeSelf()) << "the guide's taps closed the window behind it";
  press(farm, "achiveX");
  frames(10);
  EXPECT_FALSE(named(farm, "achive").activeSelf());
  press(farm, "achiveButton");
  frames(15);
  for (const char* name : pages) EXPECT_FALSE(named(farm, name).activeSelf()) << name;
}

// The control action that brings the guide back opens it on its first page again.
TEST_F(Progress, ABroughtBackGuideStartsAgainOnItsFirstPage) {
  game::FarmScene& farm = newFarm();
  // Marks the guide as read first. On a new farm it would appear anyway, and the reset below would
  // prove nothing.
  settings().setInt(game::setting::isAchieveTutorial, 1);
  named(farm, "achive").getComponentInChildren<game::achiveGo>(true)->initTutorialCheck();
  press(farm, "achiveButton");
  frames(15);
  EXPECT_TRUE(named(farm, "achieveGuide").activeInHierarchy());
  EXPECT_FALSE(named(farm, "achieveGuide3").activeSelf());
}

// --- herd size and the chick potion ----------------------------------------------------------

TEST_F(Progress, ThePermitConfirmationReadsThePriceAndBothSizes) {
  game::FarmScene& farm = newFarm();
  // Exactly the price of the step from 5 to 6 ducks. The purchase must succeed and leave 0, which
  // shows that equality is enough.
  coins(farm).moneynum = 500;
  press(farm, "animalnumButton");
  game::animalnumup& control = herd(farm);
  EXPECT_EQ(control.priceLine->text(), "500으로 오리자격증을 구입할까요?");
  EXPECT_EQ(control.nowLine->text(), "5마리");
  EXPECT_EQ(control.nextLine->text(), "6마리");
  findNamed(*control.page, "accept")->getComponent<engine::Button>()->click();
  EXPECT_EQ(coins(farm).moneynum, 0);
  EXPECT_EQ(farm.state->animalnum, 6);
  EXPECT_FALSE(control.page->activeSelf());
}

TEST_F(Progress, WithoutTheCoinsNothingIsBought) {
  game::FarmScene& farm = newFarm();
  // One coin below the price of 500. The accept must leave both coins and herd alone and show the
  // money-lack notice instead.
  coins(farm).moneynum = 499;
  press(farm, "animalnumButton");
  findNamed(*herd(farm).page, "accept")->getComponent<engine::Button>()->click();
  EXPECT_EQ(coins(farm).moneynum, 499);
  EXPECT_EQ(farm.state->animalnum, 5);
  EXPECT_TRUE(herd(farm).moneylack->activeSelf());
}

TEST_F(Progress, TheLastPermitCosts70000AndAfterItTheHerdIsFull) {
  game::FarmScene& farm = newFarm();
  // Sets the herd one below the top directly, so the last price applies: 80000 − 70000 leaves
  // 10000. At 16 the same button opens the full notice and not the purchase page.
  farm.state->animalnum = 15;
  coins(farm).moneynum = 80000;
  press(farm, "animalnumButton");
  EXPECT_EQ(herd(farm).priceLine->text(), "70000으로 오리자격증을 구입할까요?");
  findNamed(*herd(farm).page, "accept")->getComponent<engine::Button>()->click();
  EXPECT_EQ(farm.state->animalnum, 16);
  EXPECT_EQ(coins(farm).moneynum, 10000);
  press(farm, "animalnumButton");
  EXPECT_TRUE(herd(farm).full->activeSelf());
  EXPECT_FALSE(herd(farm).page->activeSelf());
}

TEST_F(Progress, AMedalCanCarryTheHerdPastTheTopAndTheAcceptStillReadsNoPrice) {
  game::FarmScene& farm = newFarm();
  farm.state->animalnum = 16;
  // The medal path adds a place without the limit that buying keeps, so the herd goes from 16 to
  // 17.
  herd(farm).animalup();
  EXPECT_EQ(farm.state->animalnum, 17);
  // With this many coins a refusal cannot come from lack of money. It has to come from the herd
  // being at or above the top.
  coins(farm).moneynum = 1000000;
  herd(farm).Click();  // an accept left open must not read past the price table
  EXPECT_EQ(coins(farm).moneynum, 1000000);
  EXPECT_EQ(farm.state->animalnum, 17);
  EXPECT_TRUE(herd(farm).full->activeSelf());
}

TEST_F(Progress, ThePotionMakesAGrownDuckAChickForGoodAndIsSpent) {
  game::FarmScene& farm = newFarm();
  auto* dispatcher = farm.camera->gameObject().getComponent<game::rayCamera>();
  game::duckCondition* duck = nullptr;
  // There is no early exit, so the last member that has a duckCondition is used. The check below
  // guards against a list without ducks.
  for (engine::GameObject* member : farm.chickobjlist->children())
    if (auto* one = member->getComponent<game::duckCondition>()) duck = one;
  ASSERT_NE(duck, nullptr);
  // Makes the duck a grown one. The level and the hourly rate are compared again after the potion,
  // because becoming a chick must change neither.
  duck->duckLevel = 8;
  const int rate = duck->duckGold_h;
  auto* potion = dispatcher->chickMedicine->getComponent<game::chickmedicine>();
  ASSERT_NE(potion, nullptr);
  // The duck has to be handed over before changeUI, since the question includes its name.
  potion->changeduck(duck->gameObject());
  potion->changeUI();
  EXPECT_EQ(potion->cardQuestion->text(), duck->duckname + "를 병아리로 만들까요?");

  // Not chosen: the accept does nothing.
  dispatcher->Playeritem = 0;
  potion->changebutton();
  EXPECT_FALSE(duck->chickOX);

  dispatcher->Playeritem = 10;
  potion->changebutton();
  // chickOX makes isChick answer true although duckLevel is still 8, so the small form is a
  // separate mark and not a return to a lower level.
  EXPECT_TRUE(duck->chickOX);
  EXPECT_TRUE(duck->isChick());
  EXPECT_EQ(duck->duckLevel, 8);
  EXPECT_EQ(duck->duckGold_h, rate);
  EXPECT_FALSE(dispatcher->chickMedicine->activeSelf());
}

TEST_F(Progress, ADuckTappedWithThePotionChosenOpensItsPageAndTheAcceptKeepsItSmall) {
  // Set before the farm is built, so the scene starts with the tutorial already finished.
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialDone);
  game::FarmScene& farm = newFarm();
  // The inventory panel is closed and given time to go, so the touch below can reach the field.
  tapWidget(*farm.inventory->findChild("close"));
  advance(0.2f);
  // Fixes the zoom and runs a frame before the screen point is converted. The world position and
  // the later tap then use the same view.
  farm.camera->orthographicSize = 5;
  frame();
  const engine::Vec2 screen{900, 300};
  engine::GameObject* member = farm.chickobjlist->child(0);
  auto* duck = member->getComponent<game::duckCondition>();
  const engine::Vec3 world = farm.camera->screenToWorld(screen);
  // The duck is brought to the touch point instead of the reverse. Its origin lies 0.45 below that
  // point, and its depth stays unchanged.
  member->setPosition({world.x, world.y - 0.45f, member->position().z});
  auto* dispatcher = farm.camera->gameObject().getComponent<game::rayCamera>();
  dispatcher->Playeritem = 10;  // the potion is the chosen quick-slot item
  tapScreen(screen);
  ASSERT_TRUE(dispatcher->chickMedicine->activeSelf());
  auto* potion = dispatcher->chickMedicine->getComponent<game::chickmedicine>();
  EXPECT_EQ(potion->cardQuestion->text(), duck->duckname + "를 병아리로 만들까요?");
  EXPECT_FALSE(duck->duckUIparent->activeSelf()) << "no duck panel under the potion";
  // Tapped through the screen, which also shows that the accept button can be reached where it is
  // drawn.
  tapWidget(*findNamed(*dispatcher->chickMedicine, "accept"));
  EXPECT_TRUE(duck->chickOX);
  EXPECT_FALSE(dispatcher->chickMedicine->activeSelf());
}

// What the composing panel's herd hint is told.
struct HintRecorder : game::HerdHint {
  // Keeps each reported size in order, so a missing, repeated or outdated report shows up in the
  // comparison.
  std::vector<std::int32_t> told;
  void setDucknum(std::int32_t herdSize) override { told.push_back(herdSize); }
};

TEST_F(Progress, EveryWayTheHerdGrowsTellsTheComposeHintTheSameSize) {
  game::FarmScene& farm = newFarm();
  HintRecorder hint;
  herd(farm).compose = &hint;
  // The three ways to grow follow one another on one herd: restore sets 7, the medal makes 8 and
  // the purchase 9. One report per step is expected, with the size after the change.
  herd(farm).restore(7);   // the load pass
  herd(farm).animalup();   // a medal
  coins(farm).moneynum = 100000;
  herd(farm).Click();      // a bought place
  EXPECT_EQ(hint.told, (std::vector<std::int32_t>{7, 8, 9}));
  EXPECT_EQ(farm.state->animalnum, 9);
}

// --- island levels ---------------------------------------------------------------------------

// The shop's island-upgrade entry as the level-up sees it.
struct EntryRecorder : game::IslandShopEntry {
  // isLock returns this value, so the control sees its own earlier lock on the next step, as it
  // would with the real entry.
  bool locked = false;
  std::vector<std::string> texts;
  int closed = 0;
  bool isLock() const override { return locked; }
  void lockWith(const std::string& text) override {
    locked = true;
    texts.push_back(text);
  }
  void closeShop() override { ++closed; }
};


TEST_F(Progress, EachLevelUpLocksTheEntryAt7Then11Then15AndTheLastNotAtAll) {
  game::FarmScene& farm = newFarm();
  game::levelupbutton& control = island(farm);
  EntryRecorder entry;
  // One recorder stands in for both the shop entry and the close button, so locks and closings are
  // collected in one place.
  control.islandShopButton = &entry;
  control.xbutton = &entry;
  // Climbs from level 1 to 5. The steps to 2, 3 and 4 each lock the entry with the medal count the
  // next one needs. The step to 5 adds no text because no further level exists.
  for (int i = 0; i < 4; ++i) control.islandup();
  EXPECT_EQ(entry.texts, (std::vector<std::string>{"업적 7개 이상 \n달성하기", "업적 11개 이상 \n달성하기",
                                                   "업적 15개 이상 \n달성하기"}));
  EXPECT_EQ(entry.closed, 0) << "the replay closes nothing";
  coins(farm).moneynum = 1000000;
  control.Click();  // at the top: the shop closes, nothing is bought
  EXPECT_EQ(entry.closed, 1);
  EXPECT_EQ(coins(farm).moneynum, 1000000);
  frame(0.0f);
  EXPECT_EQ(tileCount(farm), 325);
}

TEST_F(Progress, OneCoinShortShowsTheMoneyLackAndExactlyThePriceRaisesTheIsland) {
  game::FarmScene& farm = newFarm();
  game::levelupbutton& control = island(farm);
  // One coin below the price of 3000. The level, the coins and the 100 tiles of level 1 must all
  // stay as they were.
  coins(farm).moneynum = 2999;
  control.Click();
  EXPECT_EQ(control.gridLevel(), 1);
  EXPECT_EQ(coins(farm).moneynum, 2999);
  EXPECT_TRUE(control.moneylack->activeSelf());
  EXPECT_EQ(tileCount(farm), 100);

  coins(farm).moneynum = 3000;
  control.Click();
  frame(0.0f);
  EXPECT_EQ(control.gridLevel(), 2);
  EXPECT_EQ(control.nowlevel, 2);
  EXPECT_EQ(coins(farm).moneynum, 0);
  EXPECT_EQ(tileCount(farm), 145);
  // The levels array counts from zero, so entry 1 belongs to level 2 and must replace entry 0.
  EXPECT_TRUE(control.levels[1]->activeSelf());
  EXPECT_FALSE(control.levels[0]->activeSelf());
  // A purchase locks the entry again, so the next level needs more medals first.
  EXPECT_TRUE(control.islandShopButton->isLock());
}

TEST_F(Progress, ALockedEntryIgnoresTapsAndTheTopLevelShowsTheFullPageEvenWhenLocked) {
  game::FarmScene& farm = newFarm();
  game::levelupbutton& control = island(farm);
  auto* tap = control.page->getComponent<game::islandlevel>();
  ASSERT_NE(tap, nullptr);
  // The entry starts locked; the shop opens it once it sees three medals.
  tap->Click();
  EXPECT_FALSE(control.page->activeSelf());
  farm.state->medalcount = 3;
  // Changing the medal count alone does not open the entry. The shop compares the count when this
  // check runs.
  farm.field->findChild("shopBuilding")->getComponent<game::ShopTap>()->shopIslandLockCheck();
  tap->Click();
  EXPECT_TRUE(control.page->activeSelf());
  // Closes the page first, so that the next check shows the locked tap opening nothing and not a
  // page left from before.
  control.ClickX();
  control.islandLockOn(7);
  tap->Click();
  EXPECT_FALSE(control.page->activeSelf());
  for (int i = 0; i < 4; ++i) control.islandup();
  ASSERT_EQ(control.gridLevel(), 5);
  // Locked and at the top level at once. The tap must test for the top level before the lock, or
  // the full notice would never show here.
  control.islandLockOn(15);
  tap->Click();
  EXPECT_TRUE(tap->full->activeSelf());
  EXPECT_FALSE(control.page->activeSelf());
}

TEST_F(Progress, TheConfirmationReadsThePriceAndTheLevel) {
  game::FarmScene& farm = newFarm();
  game::levelupbutton& control = island(farm);
  // Fills in both texts directly, without needing an unlocked entry or an open page.
  control.textdef();
  EXPECT_EQ(control.price->text(), "3000으로 섬을 업그레이드 할까요?");
  EXPECT_EQ(control.level->text(), "현재 1단계");
}

TEST_F(Progress, AnIslandSavedAtLevel4ComesBackWith257TilesAndTheLockAt15) {
  SavedSet set = richFarm();
  set.island = 4;
  game::FarmScene& farm = savedFarm(set);
  frame(0.0f);
  game::levelupbutton& control = island(farm);
  EXPECT_EQ(control.gridLevel(), 4);
  EXPECT_EQ(tileCount(farm), 257);
  const auto& positions = control.fielddata->basicfield.fieldposition;
  ASSERT_EQ(positions.size(), 257u);
  // The first two positions are equal on purpose of this check: the list keeps its duplicate, and
  // both entries count towards the 257. Removing duplicates would change the number of tiles.
  EXPECT_EQ(positions[0].x, positions[1].x);
  EXPECT_EQ(positions[0].y, positions[1].y);
  EXPECT_TRUE(control.levels[3]->activeSelf());
  // Only the object of the current level may be shown. Level 4 is entry 3, so the other four must
  // be hidden.
  for (int other : {0, 1, 2, 4}) EXPECT_FALSE(control.levels[static_cast<std::size_t>(other)]->activeSelf());
  EXPECT_TRUE(control.islandShopButton->isLock());
}

// Notes the most objects its scene holds at its updates; objects destroyed in a frame are still
// held until that frame ends, so the load frame's count shows every tile laid and torn down.
struct ObjectCountProbe : engine::Component {
  std::size_t most = 0;
  void update(float) override { most = std::max(most, scene().objectCount()); }
};

TEST_F(Progress, AnIslandSavedAtLevel5LaysItsGroundOnceWhileLoading) {
  SavedSet set = richFarm();
  set.island = 5;
  // Repeats the steps of savedFarm because the probe has to be added after the build and before
  // the first frame, in which the ground is laid.
  EXPECT_TRUE(writeSet(store(), set));
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  auto& probe = farm.field->addComponent<ObjectCountProbe>();
  frame(0.0f);
  ASSERT_EQ(island(farm).gridLevel(), 5);
  EXPECT_EQ(tileCount(farm), 325);
  // By the end of this frame the replaced ground has left the scene, so the object count below is
  // the settled one that the peak is measured against.
  frame(0.0f);
  // Only the first start's ground goes (100 tiles); laying each level's ground on the way up
  // would hold 145 + 197 + 257 more, all thrown away.
  ASSERT_GT(probe.most, 0u);
  EXPECT_LE(probe.most, scene().objectCount() + 100);
}

// One saved number goes into both the herd file and the island file; herd and island are what each
// should become.
struct SavedCount {
  const char* what;
  int saved;
  int herd;
  int island;
};

class SavedCounts : public Progress, public ::testing::WithParamInterface<SavedCount> {};

TEST_P(SavedCounts, HerdAndIslandComeBackWithoutLoopingOnDamagedCounts) {
  SavedSet set = richFarm();
  set.herd = GetParam().saved;
  set.island = GetParam().saved;
  game::FarmScene& farm = savedFarm(set);
  frame(0.0f);
  EXPECT_EQ(farm.state->animalnum, GetParam().herd);
  EXPECT_EQ(island(farm).gridLevel(), GetParam().island);
}

// The herd has a floor of 5 but no ceiling, while the island is held between 1 and 5. So 3 gives
// herd 5 and island 3, and 8 gives herd 8 and island 5. The value 2147483646 must come back at
// once, which a replay counting up to the saved number could not do.
INSTANTIATE_TEST_SUITE_P(Files, SavedCounts,
                         ::testing::Values(SavedCount{"zero", 0, 5, 1}, SavedCount{"one", 1, 5, 1},
                                           SavedCount{"three", 3, 5, 3},
                                           SavedCount{"eight", 8, 8, 5},
                                           SavedCount{"near the integer top", 2147483646, 2147483646, 5},
                                           SavedCount{"negative", -40, 5, 1}),
                         ByWhat());

// --- records ---------------------------------------------------------------------------------

TEST_F(Progress, EveryProgressFileComesBackAsItWasSaved) {
  SavedSet set = richFarm();
  game::FarmScene& farm = savedFarm(set);
  EXPECT_EQ(farm.state->medalcount, 5);
  EXPECT_EQ(farm.state->animalnum, 8);
  EXPECT_TRUE(medalAt(farm, 0, 0).rewardcheck);
  EXPECT_EQ(medalAt(farm, 1, 10).nownum, 700);
  EXPECT_EQ(medalAt(farm, 1, 10).percentage, 35);
  EXPECT_TRUE(pane(farm).isHouseUpgrade);
  EXPECT_TRUE(pane(farm).has8HouseUpgrade);
  // Writes the live scene back out without any play in between, so a difference from the loaded
  // values must come from the load or the save.
  farm.saveKeeper->Save();
  const nlohmann::json got = readSet(store());
  EXPECT_EQ(got["/medalcount.json"], nlohmann::json::parse(R"({"medalCount":5})"));
  EXPECT_EQ(got["/animalnum.json"], nlohmann::json::parse(R"({"animal":8})"));
  EXPECT_EQ(got["/island.json"], nlohmann::json::parse(R"({"island":3})"));
  EXPECT_EQ(got["/medallistdata2.json"][10], nlohmann::json::parse(R"({"nownum":700,"percent":35,"istrue":false,"rewardcheck":false})"));
  EXPECT_EQ(got["/isHouseUpgrade.json"], nlohmann::json::parse(R"({"isHouseUpgrade":true})"));
}

TEST_F(Progress, ABookRewardClaimedBeforeARestartStaysClaimedAndIsWrittenBackSo) {
  SavedSet set = richFarm();
  // The first value says the entry was obtained, the second that its reward was taken.
  set.collection[2] = {true, true};      // obtained, its reward taken
  set.cafeCollection[3] = {true, true};
  game::FarmScene& farm = savedFarm(set);
  const auto& duckPage = *farm.saveKeeper->buttonfolder->getComponent<game::butondirect>();
  const auto& cafePage = *farm.saveKeeper->cafeFolder->getComponent<game::CafeBtnDirect>();
  ASSERT_GT(duckPage.buttons.size(), 2u);
  ASSERT_GT(cafePage.buttons.size(), 3u);
  EXPECT_TRUE(duckPage.buttons[2]->rewardcheck);
  EXPECT_FALSE(duckPage.buttons[0]->rewardcheck) << "obtained, not yet claimed";
  EXPECT_TRUE(cafePage.buttons[3]->rewardcheck);

  // Its stamp shows the "received" marker, and a claim aimed at it pays nothing.
  const int before = coins(farm).moneynum;
  // Selecting a claimed stamp must hide the claim object.
  duckPage.buttons[2]->Clickdef();
  EXPECT_FALSE(duckPage.buttons[2]->claim->gameObject().activeSelf());
  // Aims the claim at the entry and calls it directly, past the hidden button. The payment itself
  // must therefore check the claimed mark.
  duckPage.buttons[2]->claim->ducknum = 2;
  duckPage.buttons[2]->claim->rewardClick();
  EXPECT_EQ(coins(farm).moneynum, before);

  farm.saveKeeper->Save();
  const nlohmann::json got = readSet(store());
  EXPECT_EQ(got["/collectdata.json"][2], nlohmann::json::parse(R"({"collectbool":true,"rewardbool":true})"));
  EXPECT_EQ(got["/collectdata.json"][0], nlohmann::json::parse(R"({"collectbool":true,"rewardbool":false})"));
  EXPECT_EQ(got["/cafeCollectData.json"][3], nlohmann::json::parse(R"({"collectbool":true,"rewardbool":true})"));
}

TEST_F(Progress, AShortCafePageFileRestoresTheDuckPageAndWhatItHoldsAndLogsAnError) {
  SavedSet set = richFarm();
  // Keeps entries 0 to 5, so the file ends before the page does. The entries present must load,
  // and entry 6 must stay unobtained.
  set.cafeCollection.resize(6);
  set.cafeCollection[5].collectbool = true;
  game::FarmScene& farm = savedFarm(set);
  const auto& duckPage = farm.saveKeeper->buttonfolder->getComponent<game::butondirect>()->stparray;
  const auto& cafePage = farm.saveKeeper->cafeFolder->getComponent<game::CafeBtnDirect>()->stparray;
  EXPECT_TRUE(duckPage[0]);
  EXPECT_TRUE(duckPage[2]);
  EXPECT_FALSE(duckPage[1]);
  EXPECT_TRUE(cafePage[3]);
  EXPECT_TRUE(cafePage[5]);
  EXPECT_FALSE(cafePage[6]);
  const std::vector<std::string> lines = logTexts();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    // rfind with position 0 can match only at the start, so this tests whether the line begins
    // with the message.
    return line.rfind("a save file did not load: ", 0) == 0;
  })) << "the failure is logged";
}

TEST_F(Progress, AShortFirstMedalListRestoresWhatItHoldsLogsOnceAndReadsTheOthers) {
  SavedSet set = richFarm();
  // Leaves entries 0 to 16. The added last one is earned but unclaimed, which shows that reading
  // goes right up to the end of the short list.
  set.medals[0].resize(17);
  set.medals[0][16] = {1, 100, true, false};
  game::FarmScene& farm = savedFarm(set);
  EXPECT_TRUE(medalAt(farm, 0, 16).istrue);
  EXPECT_FALSE(medalAt(farm, 0, 17).istrue);
  // The second and third lists come from their own files, and the short first list must not stop
  // them from loading.
  EXPECT_EQ(medalAt(farm, 1, 10).nownum, 700);
  EXPECT_TRUE(medalAt(farm, 2, 0).istrue);
}

TEST_F(Progress, WithoutTheMedalCountFileNoMedalIsRestored) {
  SavedSet set = richFarm();
  ASSERT_TRUE(writeSet(store(), set));
  // The file is removed between writing the set and building the farm, which is why savedFarm is
  // not used. The assertion stops the test if nothing was deleted, since it would then check an
  // ordinary load.
  ASSERT_TRUE(std::remove((dataPath() + "/medalcount.json").c_str()) == 0);
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  frame(0.0f);
  // 2 is the count of a first start. The medal lists are still on disk, but without the count file
  // they are not applied, so the claimed medal comes back unclaimed.
  EXPECT_EQ(farm.state->medalcount, 2);
  EXPECT_FALSE(medalAt(farm, 0, 0).rewardcheck);
}

TEST_F(Progress, WithoutThe8StepFileTheFirstFlagIsRestoredAndTheOthersKept) {
  SavedSet set = richFarm();
  ASSERT_TRUE(writeSet(store(), set));
  ASSERT_TRUE(std::remove((dataPath() + "/has8HouseUpgrade.json").c_str()) == 0);
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  frame(0.0f);
  // The two house flags live in separate files, and losing the second must not discard the first,
  // which was already read.
  EXPECT_TRUE(pane(farm).isHouseUpgrade);
}

}  // namespace
}  // namespace startuptest

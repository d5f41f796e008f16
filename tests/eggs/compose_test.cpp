// Composing in the real farm: a duck tapped on the field, its panel's compose control, the
// candidate list, the confirmation, the odds drawn by the scripted source, the price checked and
// the price paid, the bursts, the herd check and the stamp check two seconds after each result.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "common/farm_state.hpp"
#include "ducks/compose/compose_odds.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_catalogue.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/new_duck_page.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/ui/graphic.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "items/real_farm_fixture.hpp"
#include "progress/medal/medal.hpp"
#include "save/cycle/jsonsave.hpp"

namespace farmtest {
namespace {

// This is an item code in the inventory catalogue, not a duck kind, so it has nothing to do with
// the kind 3 that some composings produce.
constexpr int kNormalEgg = 3;

// Tests follow one path: addDuck places the parents, startCompose goes from the field tap to the
// chosen candidate, and accept scripts the draw and confirms. Duck codes count from one while
// stamp positions and medal indices count from zero, so kind 6 is checked as position 5.
class ComposeTest : public RealFarmFixture {
 protected:
  ComposeTest() {
    // The field starts empty here, so every count below is ours.
    std::vector<engine::GameObject*> start(ducks().children().begin(), ducks().children().end());
    // The loop walks a copy because setParent(nullptr) takes each duck out of the child list.
    // Detaching before destroying keeps the ducks out of the child counts without relying on when
    // destruction finishes.
    for (engine::GameObject* child : start) {
      child->setParent(nullptr);
      scene().destroy(*child);
    }
    frame();
  }

  engine::GameObject& ducks() { return *farm().chickobjlist; }
  game::duckCompose& composer() { return *panel().composeDirect->getComponent<game::duckCompose>(); }
  game::duckfeedslider& panel() {
    auto* catalogue = farm().chickdatalist->getComponent<game::DuckCatalogue>();
    return *catalogue->links->duckUI->getComponent<game::duckfeedslider>();
  }
  const game::duckCondition& kind(int code) {
    // Catalogue children are in code order starting at code 1, so kind 6 is child 5. A code of 0
    // would wrap to a huge index.
    return *farm().chickdatalist->child(static_cast<std::size_t>(code - 1))->getComponent<game::duckCondition>();
  }
  int price(int code) { return kind(code).duckcomposeprice; }

  game::duckCondition& addDuck(int code, engine::Vec3 at) {
    game::duckCondition* made =
        game::copyDuck(*farm().chickdatalist->child(static_cast<std::size_t>(code - 1)), ducks(), at);
    made->walker->timenum = 1000;  // standing still where the test put it
    made->fullfeed = 36000;        // fed: a hungry duck stays put on its own
    frame();
    return *made;
  }
  // The result stands where the first duck stood (and would take the next tap there).
  void moveAside(game::duckCondition& made) { made.gameObject().setPosition(cell(3, 3)); }
  // The egg is made straight from the prefab its inventory icon carries, without spending a unit.
  // It becomes a child of the same object as the ducks, which is why it counts towards the herd.
  void addEgg(engine::Vec3 at) {
    engine::GameObject* icon = game::catalogueIconOf(*game::catalogueEntryOf(*farm().itemdatalist, kNormalEgg));
    engine::instantiate(icon->getComponent<game::item>()->ItemPrefab, ducks(), at);
    frame();
  }

  // Taps `first` on the field, presses its panel's compose control and picks `second`.
  void startCompose(game::duckCondition& first, game::duckCondition& second) {
    // The order is fixed: the compose control can be reached only once the duck's panel is open,
    // and the candidate buttons are looked up once the list is showing. The first duck is the one
    // tapped, the second the one picked.
    openPanel(first);
    press(*panel().composeControl);
    ASSERT_TRUE(page("composeList").activeSelf());
    engine::GameObject* button = candidateFor(second);
    ASSERT_NE(button, nullptr);
    press(*button);
  }
  void openPanel(game::duckCondition& first) {
    const engine::Vec3 at = first.gameObject().position();
    // The tap is aimed 0.45 units above the duck's position, and 0.4 s then pass before the
    // control is looked for. Checking activeInHierarchy means that the panel around the control
    // must be open too.
    tapWorld({at.x, at.y + 0.45f, 0});
    advance(0.4f);
    ASSERT_TRUE(panel().composeControl->activeInHierarchy());
  }
  // Buttons already marked destroyed can still be among the list's children, for instance when a
  // test opens the list a second time, so they are skipped.
  std::vector<engine::GameObject*> candidates() {
    engine::GameObject& list = page("composeList/window/candidates/Composelist");
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* button : list.children())
      if (!button->isDestroyed()) out.push_back(button);
    return out;
  }
  // The match is on the duck object itself, not its kind, so two ducks of one kind get different
  // buttons. Null means that the duck is not offered.
  engine::GameObject* candidateFor(const game::duckCondition& duck) {
    for (engine::GameObject* button : candidates())
      if (button->getComponent<game::duckbutton>()->duck.get() == &duck.gameObject()) return button;
    return nullptr;
  }
  void accept(int r) {
    // The script is set just before the tap so that its single value serves the draw made on
    // confirming.
    scene().random().useScript({r});
    // A tap and one frame: the stamp check's two seconds are counted from here.
    tapWidget(page("composeConfirm/window/composeOk"));
    frame();
  }
  std::string question() { return page("composeConfirm/window/question").getComponent<engine::Text>()->text(); }
  // A new duck is appended to the child list, so the last child is the latest result. The list
  // must not be empty, and the value is null if the newest member is an egg.
  game::duckCondition* lastDuck() { return ducks().children().back()->getComponent<game::duckCondition>(); }
  // A burst object that is not found on the field counts as not fired, so the helper can be used
  // for the burst that should be absent.
  bool burstFired(const char* name) {
    engine::GameObject* burst = farm().field->findChild(name);
    return burst != nullptr && burst->findChild("burst")->activeSelf();
  }
  game::medal& discovery(int index) {
    return *farm().saveKeeper->medallist1->child(static_cast<std::size_t>(index))->getComponent<game::medal>();
  }
  bool stamped(int position) { return farm().stampCheck->alreadyObtained(position); }
  engine::GameObject& newKindPage() { return page("newDuckPage"); }
};

// The odds table on its own: each row's cells at both ends.
TEST(ComposeOdds, EveryRowGivesTheBestOutcomeFirstAndKindsBelowAfter) {
  // Here n stands for the higher code of the two parents. Cells hold only their high ends, and
  // together they cover the draws 0 to 99 without a gap.
  struct Row {
    int n;
    std::vector<std::pair<int, int>> cells;  // (high end, code); each starts after the last
  };
  const std::vector<Row> rows = {
      {2, {{70, 3}, {90, 2}, {99, 1}}},          {3, {{55, 4}, {85, 3}, {99, 2}}},
      {4, {{35, 5}, {75, 4}, {90, 3}, {99, 2}}}, {5, {{23, 6}, {68, 5}, {83, 4}, {99, 3}}},
      {6, {{18, 7}, {53, 6}, {78, 5}, {99, 4}}}, {7, {{15, 8}, {55, 7}, {80, 6}, {99, 5}}},
      {8, {{12, 9}, {57, 8}, {82, 7}, {99, 6}}}, {9, {{10, 10}, {50, 9}, {80, 8}, {99, 7}}},
      {10, {{8, 11}, {43, 10}, {68, 9}, {83, 8}, {99, 7}}},
      {11, {{5, 12}, {35, 11}, {60, 10}, {85, 9}, {99, 8}}},
  };
  for (const Row& row : rows) {
    // Both ends of each cell are tried, so a boundary moved by one is caught. Row 5 gives 0-23
    // kind 6, 24-68 kind 5, 69-83 kind 4 and 84-99 kind 3.
    int low = 0;
    for (const auto& [high, code] : row.cells) {
      EXPECT_EQ(game::compose::resultCode(row.n, low), code) << "N " << row.n << " r " << low;
      EXPECT_EQ(game::compose::resultCode(row.n, high), code) << "N " << row.n << " r " << high;
      low = high + 1;
    }
  }
  // Two ducks of kind 1 are checked apart because the best outcome is not the first cell: 0 gives
  // kind 1, 1 to 79 give kind 2, and 80 to 99 give kind 1 again.
  EXPECT_EQ(game::compose::resultCode(1, 0), 1);
  EXPECT_EQ(game::compose::resultCode(1, 1), 2);
  EXPECT_EQ(game::compose::resultCode(1, 79), 2);
  EXPECT_EQ(game::compose::resultCode(1, 80), 1);
  EXPECT_EQ(game::compose::resultCode(1, 99), 1);
  // Outside 1 to 11 there is no result at all, so a caller has to test the optional before using
  // it.
  EXPECT_FALSE(game::compose::resultCode(12, 0).has_value());
  EXPECT_FALSE(game::compose::resultCode(13, 0).has_value());
  EXPECT_FALSE(game::compose::resultCode(0, 0).has_value());
}

// The codes of the tapped and the picked duck, the scripted draw, and the kind expected from them.
// Success means that the result is one kind above the higher parent.
struct Outcome {
  int first;
  int second;
  int r;
  int code;
  bool success;
};

class ComposeOutcomeTest : public ComposeTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ComposeOutcomeTest, TheDrawPicksTheKindTheBurstAndThePricePaid) {
  const Outcome o = GetParam();
  game::duckCondition& first = addDuck(o.first, cell(5, 7));
  game::duckCondition& second = addDuck(o.second, cell(7, 9));
  startCompose(first, second);
  // The higher code picks the odds row whichever duck was tapped first, so 2 with 5 and 5 with 2
  // both use row 5.
  const int n = std::max(o.first, o.second);
  // The question names what the coins are checked against: the best outcome's price.
  EXPECT_EQ(question(), fmt::format("{0}코인으로 합성시킬까요?", price(n + 1)));
  // Seven coins beyond the best price pass the check and leave a remainder, so the payment can be
  // told from an emptied wallet.
  const int held = price(n + 1) + 7;
  setCoins(held);

  accept(o.r);

  ASSERT_EQ(ducks().childCount(), 3u) << "both parents stay and one duck is made";
  EXPECT_EQ(lastDuck()->duckcode, o.code);
  EXPECT_TRUE(lastDuck()->duckproduct);
  EXPECT_FLOAT_EQ(lastDuck()->gameObject().position().x, first.gameObject().position().x);
  // The check and the payment use different prices. With parents 2 and 5 and a draw of 24, the
  // wallet must cover kind 6 but pays for kind 5, which leaves price(6) + 7 - price(5).
  EXPECT_EQ(coins().moneynum, held - price(o.code)) << "the kind obtained is what is paid";
  EXPECT_EQ(burstFired("composeGoodEffect"), o.success);
  EXPECT_EQ(burstFired("composeFailEffect"), !o.success);
  EXPECT_FALSE(page("composeList").activeSelf());
  EXPECT_FALSE(page("composeConfirm").activeSelf());
  EXPECT_FALSE(first.walker->touchOX) << "the first duck walks again";
}

// The cases sit on cell edges: 23 and 24 part success from failure in row 5, 83 and 84 part kinds
// 4 and 3. One case swaps the parents, three cover the split row of kind 1, and the last reaches
// kind 12, the highest result.
INSTANTIATE_TEST_SUITE_P(ExampleCells, ComposeOutcomeTest,
                         ::testing::Values(Outcome{2, 5, 23, 6, true}, Outcome{2, 5, 24, 5, false},
                                           Outcome{5, 2, 83, 4, false}, Outcome{2, 5, 84, 3, false},
                                           Outcome{1, 1, 0, 1, false}, Outcome{1, 1, 1, 2, true},
                                           Outcome{1, 1, 80, 1, false}, Outcome{11, 3, 5, 12, true}));

// One coin short is the closest refusal. The draw of 0 would have given kind 6, so the coins alone
// stand in the way, and the refusal also closes the list and releases the first duck.
TEST_F(ComposeTest, TooFewCoinsForTheBestOutcomeMakesNothingAndChargesNothing) {
  game::duckCondition& first = addDuck(2, cell(5, 7));
  game::duckCondition& second = addDuck(5, cell(7, 9));
  startCompose(first, second);
  setCoins(price(6) - 1);  // enough for kind 5, the question's price before the mend
  accept(0);
  EXPECT_TRUE(page("composeMoneyLack").activeSelf());
  EXPECT_EQ(ducks().childCount(), 2u);
  EXPECT_EQ(coins().moneynum, price(6) - 1);
  EXPECT_FALSE(page("composeList").activeSelf());
  EXPECT_FALSE(first.walker->touchOX);
}

TEST_F(ComposeTest, AFullHerdOfDucksAndAnEggRefusesAndKeepsThePagesOpen) {
  // The cap of 5 is asserted because the setup is built to meet it exactly: four ducks and one
  // egg.
  ASSERT_EQ(farm().state->animalnum, 5);
  game::duckCondition& first = addDuck(2, cell(5, 7));
  game::duckCondition& second = addDuck(5, cell(7, 9));
  addDuck(1, cell(4, 4));
  addDuck(1, cell(9, 9));
  addEgg(cell(8, 5));
  ASSERT_EQ(ducks().childCount(), 5u);
  startCompose(first, second);
  // Plenty of coins, so the refusal can come only from the herd check. Unlike a lack of coins, it
  // leaves the confirmation open.
  setCoins(100000);
  accept(0);
  EXPECT_TRUE(page("composeHerdFull").activeSelf());
  EXPECT_EQ(ducks().childCount(), 5u);
  EXPECT_EQ(coins().moneynum, 100000);
  EXPECT_TRUE(page("composeConfirm").activeSelf());

  // The hint beside it reads the herd size the farm really has.
  farm().state->animalnum = 9;
  pressPage("composeHerdFull/herdHint");
  EXPECT_TRUE(page("herdHintPage").activeSelf());
  EXPECT_EQ(page("herdHintPage/before").getComponent<engine::Text>()->text(), "8마리");
  EXPECT_EQ(page("herdHintPage/after").getComponent<engine::Text>()->text(), "9마리");
}

TEST_F(ComposeTest, TheNewKindIsStampedAndAnnouncedTwoSecondsLaterOnlyOnce) {
  game::duckCondition& first = addDuck(2, cell(5, 7));
  game::duckCondition& second = addDuck(5, cell(7, 9));
  setCoins(100000);
  startCompose(first, second);
  accept(23);
  // The two advances, 1.9 s and then 0.2 s, stand on either side of the two-second mark, so an
  // early announcement fails as surely as a late one.
  advance(1.9f);
  EXPECT_FALSE(newKindPage().activeSelf());
  EXPECT_FALSE(stamped(5));
  advance(0.2f);
  EXPECT_TRUE(newKindPage().activeSelf());
  EXPECT_TRUE(stamped(5));
  EXPECT_EQ(discovery(5).nownum, 1);
  EXPECT_EQ(newKindPage().getComponent<game::NewDuckPage>()->name->text(), kind(6).duckname);
  // The announcement has to be closed before the second composing, which begins with a tap on the
  // field.
  pressPage("newDuckPage/window/ok");
  ASSERT_FALSE(newKindPage().activeSelf());
  moveAside(*lastDuck());

  // The same kind again: nothing more is announced or counted.
  startCompose(first, second);
  // A draw of 0 lies in the same cell as 23 (0 to 23 in row 5), so kind 6 comes out again and the
  // wait below runs past its check.
  accept(0);
  advance(2.5f);
  EXPECT_EQ(lastDuck()->duckcode, 6);
  EXPECT_FALSE(newKindPage().activeSelf());
  EXPECT_EQ(discovery(5).nownum, 1);
}

TEST_F(ComposeTest, TwoComposingsWithinTwoSecondsAreBothStamped) {
  game::duckCondition& first = addDuck(2, cell(5, 7));
  game::duckCondition& second = addDuck(5, cell(7, 9));
  // The cap is raised so that the herd check plays no part while the field grows from two ducks to
  // four.
  farm().state->animalnum = 10;
  setCoins(100000);
  startCompose(first, second);
  accept(23);  // kind 6
  moveAside(*lastDuck());
  advance(0.5f);
  startCompose(first, second);
  accept(84);  // kind 3
  // Both checks must still be waiting here, so the steps since the first confirmation have to stay
  // under two seconds in total. A single shared timer would lose one of the kinds.
  EXPECT_EQ(composer().pendingStamps(), 2);
  advance(2.1f);
  EXPECT_TRUE(stamped(5));
  EXPECT_TRUE(stamped(2));
  EXPECT_EQ(discovery(5).nownum, 1);
  EXPECT_EQ(discovery(2).nownum, 1);
  EXPECT_EQ(composer().pendingStamps(), 0);
}

TEST_F(ComposeTest, TheListLeavesOutTheFirstDuckByIdentityAndCancellingReleasesIt) {
  game::duckCondition& first = addDuck(3, cell(5, 7));
  game::duckCondition& twin = addDuck(3, cell(7, 9));
  addDuck(4, cell(4, 4));
  openPanel(first);
  press(*panel().composeControl);
  const std::vector<engine::GameObject*> listed = candidates();
  // Three ducks stand on the field and two are listed. The twin has the tapped duck's kind, so
  // leaving ducks out by kind would have dropped it as well.
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(candidateFor(first), nullptr);
  ASSERT_NE(candidateFor(twin), nullptr);
  const auto& card = *candidateFor(twin)->getComponent<game::duckbutton>();
  EXPECT_EQ(card.duckname_t->text(), kind(3).duckname);
  EXPECT_EQ(card.duckComposeprice_t->text(), std::to_string(price(3)));
  EXPECT_EQ(candidateFor(twin)->getComponent<engine::Image>()->color.r, kind(3).topcolor.r);
  // The flag holds the tapped duck while it is being composed. Both ways of cancelling must clear
  // it, or the duck would stay held.
  ASSERT_TRUE(first.walker->touchOX);

  pressPage("composeList/window/composeCancel");
  EXPECT_FALSE(page("composeList").activeSelf());
  EXPECT_FALSE(first.walker->touchOX);

  // Through the confirmation's own cancel as well.
  startCompose(first, twin);
  ASSERT_TRUE(page("composeConfirm").activeSelf());
  pressPage("composeConfirm/window/composeNo");
  EXPECT_FALSE(page("composeConfirm").activeSelf());
  EXPECT_FALSE(page("composeList").activeSelf());
  EXPECT_FALSE(first.walker->touchOX);
  EXPECT_EQ(ducks().childCount(), 3u);
}

TEST_F(ComposeTest, TheLastBasicKindAndTheSpecialKindsComposeNothingAndSaySo) {
  // These codes have no row in the odds table. The refusal comes as soon as the second duck is
  // picked, before any confirmation, and the million coins rule out price as its cause.
  for (int larger : {12, 13, 20}) {
    game::duckCondition& first = addDuck(1, cell(5, 7));
    game::duckCondition& second = addDuck(larger, cell(7, 9));
    setCoins(1000000);
    startCompose(first, second);
    EXPECT_TRUE(page("composeRefused").activeSelf()) << larger;
    EXPECT_FALSE(page("composeConfirm").activeSelf()) << larger;
    EXPECT_EQ(coins().moneynum, 1000000);
    EXPECT_EQ(ducks().childCount(), 2u);
    pressPage("composeRefused/ok");
    pressPage("composeList/window/composeCancel");
    for (game::duckCondition* duck : {&first, &second}) {
      // Each round reuses the same two cells and expects two ducks, so this pair is detached and
      // destroyed before the next one is placed.
      duck->gameObject().setParent(nullptr);
      scene().destroy(duck->gameObject());
    }
    frame();
  }
}

TEST_F(ComposeTest, TheTutorialComposingMakesKindTwoWithoutCoinsOrHerdCheck) {
  game::duckCondition& first = addDuck(1, cell(5, 7));
  game::duckCondition& second = addDuck(1, cell(7, 9));
  // Two ducks already fill a cap of 2 and the wallet is empty, so either ordinary check would
  // refuse this composing.
  farm().state->animalnum = 2;
  setCoins(0);
  openPanel(first);
  press(*panel().composeControl);
  // The choice is set by hand and the tutorial's own handler is called in place of the
  // confirmation button. No draw is scripted, since the result is meant to be kind 2 whatever the
  // odds.
  composer().selectduck = candidateFor(second);
  composer().select2();
  composer().composeButtonTutorial();
  frame();
  EXPECT_EQ(lastDuck()->duckcode, 2);
  EXPECT_EQ(coins().moneynum, 0);
  EXPECT_TRUE(burstFired("composeGoodEffect"));
  EXPECT_FALSE(first.walker->touchOX);
  advance(2.1f);
  EXPECT_TRUE(stamped(1));
}

TEST_F(ComposeTest, TheHouseHintShowsThePreviousAndTheCurrentCap) {
  auto& home = *farm().saveKeeper->houseobj->getComponent<game::house>();
  // Level 0 has no level before it to compare with, so the hint stays closed. At level 2 it shows
  // the entries for levels 1 and 2.
  home.nowlevel = 0;
  composer().houseupui();
  EXPECT_FALSE(page("houseHintPage").activeSelf());
  home.nowlevel = 2;
  composer().houseupui();
  EXPECT_TRUE(page("houseHintPage").activeSelf());
  EXPECT_EQ(page("houseHintPage/before").getComponent<engine::Text>()->text(), std::to_string(home.houselevel[1]));
  EXPECT_EQ(page("houseHintPage/after").getComponent<engine::Text>()->text(), std::to_string(home.houselevel[2]));
}

}  // namespace
}  // namespace farmtest

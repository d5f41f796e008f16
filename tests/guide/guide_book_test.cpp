// The guide book of the real farm scene, pressed through its own buttons: opening it from the
// HUD, turning pages, the one-time rewards (kept across restarts), leaving a guide, and the
// entrance the book's panel replays every time it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/engine.hpp"
#include "guide/guide_book_page.hpp"
#include "guide/guide_ui.hpp"
#include "guide/guidebutton.hpp"
#include "guide/guidego.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "support/engine_fixture.hpp"
#include "update/new_update_alert.hpp"

namespace {

// The content is loaded on first use and then shared by all tests of this program. It is const, so
// one test cannot change what the next one sees.
const std::shared_ptr<const game::GameContent>& content() {
  static const auto loaded =
      std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return loaded;
}

class GuideBook : public testsupport::EngineFixture {
 protected:
  GuideBook() {
    engine::setLogEcho(false);
    buildFarm();
  }

  // The farm as the game builds it; this build's update notice is taken as already seen, so
  // that only the guide book is in front of the farm.
  void buildFarm() {
    // The setting has to be written before the farm is built, and again on each rebuild, so this
    // belongs here and not in the constructor.
    game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
    engine::Scene& scene = game().makeActiveScene("SampleScene");
    farm_ = &game::buildFarmScene(scene, content());
    frames(2);
    // The farm opens with the inventory shown; put it away so it covers nothing.
    if (farm_->inventory) farm_->inventory->setActive(false);
    book_ = farm_->pageCanvas->findChild("guideBook");
    ASSERT_NE(book_, nullptr);
  }

  // Rebuilding sets farm_ and book_ to the new scene's objects. References a test took before the
  // restart belong to the old scene, so widgets have to be looked up again afterwards.
  void restartFarm() {
    restart();
    buildFarm();
  }

  engine::GameObject& at(const std::string& path) const {
    engine::GameObject* found = book_->findChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  engine::GameObject& hudButton() const { return *farm_->duckUIobj->findChild("Guidego"); }
  // Guides count from 1, as in the names of their objects, while pages count from 0 by child
  // position: page(1, 3) is the fourth page of the first guide.
  engine::GameObject& guide(int k) const { return at("panel/guidelist/guide" + std::to_string(k)); }
  engine::GameObject& page(int k, int p) const {
    return *guide(k).child(static_cast<std::size_t>(p));
  }
  engine::GameObject& next() const { return at("panel/pagebutton/guideNext"); }
  engine::GameObject& previous() const { return at("panel/pagebutton/guidePrevious"); }
  game::guidebutton& control() const { return *at("panel/pagebutton").getComponent<game::guidebutton>(); }
  game::guideUI& guideUi(int k) const { return *guide(k).getComponent<game::guideUI>(); }
  // Coins and gems are found by their position among the HUD's children, 3 and 2, so a change in
  // that order breaks these helpers.
  int coins() const { return farm_->duckUIobj->child(3)->getComponent<game::money>()->moneynum; }
  int gems() const { return farm_->duckUIobj->child(2)->getComponent<game::Gem>()->gemnum; }
  // Reads the label on screen and not the stored number, so a test can tell a paid reward from a
  // counter that was not refreshed.
  std::string coinText() const {
    return farm_->duckUIobj->child(3)->findChild("number")->getComponent<engine::Text>()->text();
  }

  void press(const engine::GameObject& widget) {
    tapWidget(widget);
    advance(0.25f);  // the pop-ins have finished
  }
  void openBook() { press(hudButton()); }
  void openGuide(int k) { press(at("panel/index/guideCard" + std::to_string(k))); }
  // Expects guide k to be open on its first page. A guide of four pages needs three presses, hence
  // the start at 1.
  void toLastPage(int k) {
    for (int p = 1; p < guideUi(k).guidenum; ++p) press(next());
  }

  // Which of guide k's pages show.
  std::vector<bool> pagesShown(int k) const {
    // Reads each page's own active flag, not its visibility in the hierarchy, so the result is
    // still meaningful when the guide itself is hidden.
    std::vector<bool> shown;
    for (engine::GameObject* p : guide(k).children()) shown.push_back(p->activeSelf());
    return shown;
  }

  game::FarmScene* farm_ = nullptr;
  engine::GameObject* book_ = nullptr;
};

TEST_F(GuideBook, TheHudButtonOpensTheBookAndItsCloseButtonPutsItAway) {
  EXPECT_FALSE(book_->activeSelf());
  openBook();
  EXPECT_TRUE(book_->activeInHierarchy());
  EXPECT_EQ(soundsPlayed().back(), "page");
  press(at("panel/guideBookClose"));
  EXPECT_FALSE(book_->activeSelf());
}

TEST_F(GuideBook, TheBookHoldsTheCameraStillWhileItIsOpen) {
  ASSERT_NE(farm_->cameraDrag, nullptr);
  engine::GameObject& drag = *farm_->cameraDrag;
  EXPECT_TRUE(drag.activeSelf());
  openBook();
  EXPECT_FALSE(drag.activeSelf());
  press(at("panel/guideBookClose"));
  EXPECT_TRUE(drag.activeSelf());
}

TEST_F(GuideBook, AFourPageGuideTurnsToItsLastPageAndBack) {
  openBook();
  openGuide(1);
  ASSERT_EQ(guideUi(1).guidenum, 4);
  EXPECT_EQ(pagesShown(1), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(next().activeSelf());
  EXPECT_TRUE(previous().activeSelf());

  const std::vector<std::vector<bool>> forward = {
      {false, true, false, false}, {false, false, true, false}, {false, false, false, true}};
  for (const auto& shown : forward) {
    press(next());
    EXPECT_EQ(pagesShown(1), shown);
  }
  // nownum counts from 0, so 3 is the last of four pages.
  EXPECT_EQ(control().nownum, 3);
  EXPECT_FALSE(next().activeSelf()) << "no next on the last page";

  press(previous());
  EXPECT_EQ(pagesShown(1), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(next().activeSelf()) << "next comes back one page before the end";
}

TEST_F(GuideBook, PreviousOnTheFirstPageAndNextPastTheEndChangeNothingAndAreSilent) {
  openBook();
  openGuide(2);
  // Silence is checked by comparing the number of sounds played before and after, since the last
  // sound alone could not show that the same one was played again.
  const std::size_t sounds = soundsPlayed().size();
  press(previous());
  EXPECT_EQ(control().nownum, 0);
  EXPECT_EQ(pagesShown(2), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(soundsPlayed().size(), sounds);

  toLastPage(2);
  const std::size_t atEnd = soundsPlayed().size();
  control().plusbutton();  // what a press of the hidden next button would do
  EXPECT_EQ(control().nownum, 2) << "never a step past the last page";
  EXPECT_EQ(pagesShown(2), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(soundsPlayed().size(), atEnd);
}

TEST_F(GuideBook, TheRewardPaysOnceAndTheTakenMarkShowsOnEveryLaterVisit) {
  const int before = coins();
  openBook();
  openGuide(1);
  toLastPage(1);
  engine::GameObject& lastPage = page(1, 3);
  engine::GameObject& mark = *lastPage.findChild("taken");
  EXPECT_FALSE(mark.activeSelf());

  press(*lastPage.findChild("guideReward"));
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(coinText(), std::to_string(before + 100)) << "the counter shows it";
  EXPECT_TRUE(lastPage.findChild("rewardtext")->activeSelf());
  EXPECT_EQ(soundsPlayed().back(), "reward");
  // Calling the method directly goes past the mark that covers the button, so this tests the guard
  // inside rewardmoney and not just the layout.
  guideUi(1).rewardmoney();  // a second press (the mark covers the button)
  EXPECT_EQ(coins(), before + 100);

  press(*lastPage.findChild("guideExit"));
  EXPECT_FALSE(lastPage.findChild("rewardtext")->activeSelf());
  // Opening the guide again checks that the mark is restored from the stored state. The mark
  // reference stays good because the scene has not been rebuilt.
  openGuide(1);
  toLastPage(1);
  EXPECT_TRUE(mark.activeSelf());
  press(*lastPage.findChild("guideReward"));
  EXPECT_EQ(coins(), before + 100);
}

TEST_F(GuideBook, ATakenRewardStaysTakenAfterARestart) {
  openBook();
  openGuide(1);
  toLastPage(1);
  press(*page(1, 3).findChild("guideReward"));
  // The stored value of 1 is what has to outlive the restart; the checks after it show the rebuilt
  // guide reading it back.
  EXPECT_EQ(game().settings().getInt(game::guideRewardKey(1)), 1);

  restartFarm();
  // The balance is taken after the restart, so the comparison does not depend on whether the coins
  // themselves were kept.
  const int before = coins();
  openBook();
  openGuide(1);
  toLastPage(1);
  EXPECT_TRUE(page(1, 3).findChild("taken")->activeSelf()) << "the mark remembers it";
  guideUi(1).rewardmoney();
  EXPECT_EQ(coins(), before) << "paid once for good, not once per run";
  EXPECT_FALSE(page(1, 3).findChild("rewardtext")->activeSelf());
}

TEST_F(GuideBook, TheIndexMarksTheGuidesWhoseRewardIsTakenAlsoAfterARestart) {
  // Collects all seven marks at once, so a reward that marked a neighbouring card as well would
  // fail the comparison.
  auto cardMarks = [this] {
    std::vector<bool> marks;
    for (int k = 1; k <= 7; ++k) {
      marks.push_back(at("panel/index/guideCard" + std::to_string(k) + "/taken").activeSelf());
    }
    return marks;
  };
  openBook();
  EXPECT_EQ(cardMarks(), std::vector<bool>(7, false));
  openGuide(2);
  toLastPage(2);
  // Guide 2 has three pages, so its last page, which holds the reward and exit buttons, is page 2.
  press(*page(2, 2).findChild("guideReward"));
  press(*page(2, 2).findChild("guideExit"));
  EXPECT_EQ(cardMarks(), (std::vector<bool>{false, true, false, false, false, false, false}));

  restartFarm();
  openBook();
  EXPECT_EQ(cardMarks(), (std::vector<bool>{false, true, false, false, false, false, false}));
}

TEST_F(GuideBook, AGemGuidePaysGemsAndLeavesTheCoinsAlone) {
  const int coinsBefore = coins();
  const int gemsBefore = gems();
  openBook();
  openGuide(4);
  toLastPage(4);
  press(*page(4, guideUi(4).guidenum - 1).findChild("guideReward"));
  EXPECT_EQ(gems(), gemsBefore + 1);
  EXPECT_EQ(coins(), coinsBefore);
  // Asks whether the key exists, not whether it is 0, so even writing a default for another guide
  // would fail.
  EXPECT_FALSE(game().settings().hasKey(game::guideRewardKey(1))) << "each guide keeps its own";
  EXPECT_EQ(game().settings().getInt(game::guideRewardKey(4)), 1);
}

TEST_F(GuideBook, LeavingAGuideFromAnyPageStartsItAgainOnItsFirstPage) {
  openBook();
  openGuide(3);
  press(next());
  press(next());
  press(*page(3, 2).findChild("guideClose"));
  EXPECT_FALSE(guide(3).activeSelf());
  // The pages are checked while the guide is still hidden: the reset happens on leaving, not on
  // the next opening.
  EXPECT_EQ(pagesShown(3), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(next().activeSelf());
  EXPECT_FALSE(previous().activeSelf());
  EXPECT_EQ(soundsPlayed().back(), "close");

  openGuide(3);
  EXPECT_EQ(control().nownum, 0);
  EXPECT_EQ(pagesShown(3), (std::vector<bool>{true, false, false, false}));
  // Turning one page after reopening shows that the page counter was reset along with the visible
  // page; a counter left at 2 would show the fourth page instead.
  press(next());
  EXPECT_EQ(pagesShown(3), (std::vector<bool>{false, true, false, false}));
}

TEST_F(GuideBook, OpeningAnotherGuideStartsAtItsFirstPageWithItsOwnPageCount) {
  openBook();
  openGuide(1);
  toLastPage(1);
  press(*page(1, 3).findChild("guideExit"));
  openGuide(6);
  // The control's guidenum is the position of the open guide counted from 0, so guide 6 gives 5.
  // On guideUI the same name holds the number of pages, which the control keeps in guidepagenum.
  EXPECT_EQ(control().guidenum, 5);
  EXPECT_EQ(control().guidepagenum, 3);
  EXPECT_EQ(control().nownum, 0);
  // Guide 1 was left on its last page, where the next button is hidden, so opening guide 6 has to
  // show it again.
  EXPECT_TRUE(next().activeSelf()) << "the last guide's end left no trace";
  toLastPage(6);
  EXPECT_EQ(control().nownum, 2);
  EXPECT_FALSE(next().activeSelf());
}

TEST_F(GuideBook, EveryGuideOfTheContentHasItsPagesInOrder) {
  const auto& guides = content()->guides.guides;
  // The count of seven is also written into the index test above, so content with another number
  // of guides needs both changed.
  ASSERT_EQ(guides.size(), 7u);
  for (std::size_t i = 0; i < guides.size(); ++i) {
    const int k = static_cast<int>(i + 1);
    SCOPED_TRACE(k);
    EXPECT_EQ(guideUi(k).guidenum, static_cast<int>(guides[i].pages.size()));
    EXPECT_EQ(guideUi(k).rewardnum, guides[i].rewardnum);
    for (std::size_t p = 0; p < guides[i].pages.size(); ++p) {
      // Page p of the content must be child p of the guide, because pages are turned by position;
      // pages built in another order would fail on text or picture.
      engine::GameObject& shown = page(k, static_cast<int>(p));
      EXPECT_EQ(shown.findChild("text")->getComponent<engine::Text>()->text(), guides[i].pages[p].text);
      EXPECT_EQ(shown.findChild("picture")->getComponent<engine::Image>()->picture,
                guides[i].pages[p].picture);
    }
  }
}

TEST_F(GuideBook, TheBooksPanelPopsInAgainEveryTimeItOpens) {
  engine::GameObject& panel = at("panel");
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    // Uses tapWidget and not press, since press waits 0.25 seconds and the pop would be over
    // before its small start could be seen.
    tapWidget(hudButton());
    EXPECT_LT(panel.localScale().x, 0.5f) << "the pop starts small";
    advance(0.05f);
    EXPECT_GT(panel.localScale().x, 0.0f);
    EXPECT_LT(panel.localScale().x, 1.0f);
    // Put away in the middle of its pop, then opened again.
    hudButton().getComponent<game::Guidego>()->guideclosedef();
  }
  // The last opening follows three interrupted pops and is left to finish, which shows that the
  // panel still reaches its full size.
  tapWidget(hudButton());
  advance(0.3f);
  EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
}

}  // namespace

// Tapping a duck opens its panel; from it the player feeds, levels up and sells the duck, and
// the backdrop closes it again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/money.hpp"
#include "ducks/panel/background.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "ducks/panel/food_time_text.hpp"
#include "touch/field_rig.hpp"

namespace testsupport {
namespace {

constexpr engine::Vec3 kDuckAt{-3, 0, -1.5f};
// Aims 0.45 above the duck's own position. The depths differ too, 0 here against the duck's -1.5,
// and the tap still has to find the duck.
constexpr engine::Vec3 kDuckTapPoint{-3, 0.45f, 0};

// Puts one duck on the field and keeps a plain reference to its condition. Once a test has sold or
// destroyed that duck, condition, walker() and open() must not be used again, because the
// reference does not keep the object alive.
class DuckPanelTest : public FieldRig {
 protected:
  DuckPanelTest() : condition(duckAt(1, kDuckAt)) {
    // Not eating while we watch: the panel's numbers are what is looked at here.
    condition.duckproduct = false;
    frame();
  }

  game::duckfeedslider& shown() { return *panel.slider; }
  game::duck& walker() { return *condition.walker; }
  std::string text(const engine::Text* label) const { return label ? label->text() : "<none>"; }
  std::string clock() {
    return text(shown().hour_t) + ":" + text(shown().min_t) + ":" + text(shown().sec_t);
  }
  // Opens the panel without a tap: it sets the lock on the duck and then calls duckinfo()
  // directly. Values the panel copies, such as the food time, have to be set on the condition
  // before this call.
  void open() {
    walker().touchOX = true;
    condition.duckinfo();
  }
  void pressFeed() { tapWidget(panel.feedButton->gameObject()); }

  game::duckCondition& condition;
};

// The camera starts at size 8 so that the expected 5 proves a zoom. It should end 3 to the right
// of the duck, which for a duck at x -3 means x 0, and 0.4 s is allowed for getting there.
TEST_F(DuckPanelTest, TappingADuckLocksItMovesTheCameraBesideItAndOpensItsPanel) {
  condition.fullfeed = 5400;
  scene().mainCamera()->orthographicSize = 8;
  tapWorld(kDuckTapPoint);
  advance(0.4f);

  EXPECT_TRUE(walker().touchOX);
  EXPECT_TRUE(panel.container->activeSelf());
  EXPECT_TRUE(panel.panel->activeSelf());
  EXPECT_EQ(text(shown().duckname_t), condition.duckname);
  EXPECT_EQ(text(shown().duckProduce_h_t), std::to_string(condition.duckGold_h) + "/h");
  EXPECT_EQ(text(shown().duckprice_t), std::to_string(condition.duckprice));
  EXPECT_EQ(text(shown().ducklevel_t), std::to_string(condition.duckLevel));
  const engine::Vec3 camera = scene().mainCamera()->gameObject().position();
  EXPECT_NEAR(camera.x, kDuckAt.x + 3, 1e-4);
  EXPECT_NEAR(camera.y, kDuckAt.y, 1e-4);
  EXPECT_FLOAT_EQ(camera.z, -10.0f);
  EXPECT_FLOAT_EQ(cameraSize(), 5.0f);
}

TEST_F(DuckPanelTest, ADuckStandingOnATileAtItsOwnDepthIsTheOneTapped) {
  // The ground is older and lies at the ducks' depth: the newer duck, drawn over it, wins.
  engine::GameObject& ground = tile({kDuckAt.x, kDuckAt.y + 0.3f});
  ground.setPosition({kDuckAt.x, kDuckAt.y + 0.3f, kDuckAt.z});
  tapWorld(kDuckTapPoint);
  EXPECT_TRUE(panel.container->activeSelf());
  EXPECT_EQ(dispatcher().target.get(), &condition.gameObject());
}

TEST_F(DuckPanelTest, TheBackdropClosesThePanelAndTheDuckWandersAgain) {
  tapWorld(kDuckTapPoint);
  ASSERT_TRUE(panel.container->activeSelf());
  tapWidget(*panel.backdrop);
  EXPECT_TRUE(panel.container->activeSelf());  // a moment later, not at once
  advance(0.1f);
  EXPECT_FALSE(panel.container->activeSelf());
  EXPECT_FALSE(walker().touchOX);
  // While it was open no tap reached the field behind it.
  EXPECT_EQ(panel.closer->duck.get(), &condition.gameObject());
}

// Builds a backdrop by hand as an ordinary field object with a trigger box, to show that the
// closing works through a field tap as well as through the panel's own widget. X is the page it
// hides and belongTo() names the duck it releases.
TEST_F(DuckPanelTest, AFieldObjectTaggedBackgroundClosesWhatItBelongsTo) {
  engine::GameObject& shownPage = engine::createWidget(*pages, "shownPage", {10, 10});
  engine::GameObject& field = scene().createObject("backdrop");
  field.setTag("background");
  field.setPosition({3, -2, -5});
  engine::Collider::addBox(field, {0.5f, 0.5f}).setTrigger(true);
  auto& closer = field.addComponent<game::background>();
  closer.X = &shownPage;
  closer.belongTo(walker());
  // Some food time is left because a hungry duck locks itself, which would keep touchOX true
  // whatever the backdrop did.
  condition.fullfeed = 100;
  walker().touchOX = true;
  tapWorld({3, -2, 0});
  EXPECT_FALSE(shownPage.activeSelf());
  EXPECT_FALSE(walker().touchOX);
}

// Stands in for the real potion panel and records what the tap hands over: the address of the
// duck, which it does not own, and how often the display was refreshed.
class RecordingPotion : public engine::Component, public game::ChickPotionTap {
 public:
  engine::GameObject* given = nullptr;
  int refreshed = 0;
  void changeduck(engine::GameObject& duck) override { given = &duck; }
  void changeUI() override { ++refreshed; }
};

TEST_F(DuckPanelTest, WithThePotionChosenTheDuckGoesToThePotionPanelInstead) {
  engine::GameObject& potionPanel = scene().createObject("chickMedicine");
  auto& potion = potionPanel.addComponent<RecordingPotion>();
  // Starts hidden, so finding it active after the tap proves that the tap opened it.
  potionPanel.setActive(false);
  dispatcher().chickMedicine = &potionPanel;
  dispatcher().Playeritem = 10;
  tapWorld(kDuckTapPoint);
  EXPECT_EQ(potion.given, &condition.gameObject());
  EXPECT_EQ(potion.refreshed, 1);
  EXPECT_TRUE(potionPanel.activeSelf());
  EXPECT_FALSE(panel.container->activeSelf());
}

// ---- feeding ----------------------------------------------------------------------------------

struct FeedCase {
  const char* name;
  int capacity;     // feed
  float foodTime;   // fullfeed
  int level;
  int nowexp;
  int maxexp;
  int feedHeld;
  // The feed one press costs. With less than this in stock the press changes nothing.
  int duckeat;
  float foodAfter;
  int levelAfter;
  int expAfter;
  int feedAfter;
  // Whether the duck has its grown look, parts[2] in place of parts[0], after the press.
  bool grown;
  // GoogleTest finds this overload by argument type and prints the case's name in failure messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.name; }
};

class FeedingTest : public DuckPanelTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedingTest, OnePressOfTheFeedControl) {
  const FeedCase c = GetParam();
  condition.feed = c.capacity;
  condition.fullfeed = c.foodTime;
  condition.duckLevel = c.level;
  condition.nowexp = c.nowexp;
  condition.maxexp = c.maxexp;
  condition.duckeat = c.duckeat;
  feed->feednum = c.feedHeld;
  // Brings the counter's label in line with feednum before the press. In the case where nothing is
  // fed, the label checked below must already be right.
  feed->feednumdef();
  open();
  pressFeed();

  EXPECT_FLOAT_EQ(condition.fullfeed, c.foodAfter);
  EXPECT_EQ(condition.duckLevel, c.levelAfter);
  EXPECT_EQ(condition.nowexp, c.expAfter);
  EXPECT_EQ(shown().ducklevel, c.levelAfter);
  EXPECT_EQ(feed->feednum, c.feedAfter);
  EXPECT_EQ(text(feed->itemnumtext), std::to_string(c.feedAfter)) << "the feed counter's label";
  EXPECT_EQ(text(shown().ducklevel_t), std::to_string(c.levelAfter));
  EXPECT_EQ(walker().parts[2]->activeSelf(), c.grown);
  EXPECT_EQ(walker().parts[0]->activeSelf(), !c.grown);
  // Growing up closes the panel; otherwise it stays for the next portion.
  EXPECT_EQ(panel.container->activeSelf(), !c.grown);
  // A changed feed count can stand for "a portion was given" because duckeat is 3 in each case. A
  // new case with duckeat 0 would need another test here.
  const bool fed = c.feedAfter != c.feedHeld;
  EXPECT_EQ(soundCount("feed"), fed ? 1 : 0);
}

// A portion is the capacity divided by 6 with the fraction dropped: 1000 gives 166, so 100 becomes
// 266, while 950 + 166 = 1116 is cut to 1000, and a capacity of 5 gives 0. A portion adds 1
// experience; 2 + 1 reaches the target of 3, raises the level and resets experience to 0. Starting
// at 5 of 3 also gives one level and 0 left, so the target is a minimum and the surplus is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Feeding, FeedingTest,
    ::testing::Values(
        FeedCase{"nearly full: the portion stops at the capacity", 1000, 950, 1, 0, 3, 10, 3, 1000, 1, 1, 7, false},
        FeedCase{"portion is a sixth, in whole seconds", 1000, 100, 1, 0, 3, 10, 3, 266, 1, 1, 7, false},
        FeedCase{"capacity 5: no food time, still experience", 5, 2, 1, 0, 3, 10, 3, 2, 1, 1, 7, false},
        FeedCase{"level 3 to 4 grows the chick", 1000, 0, 3, 2, 3, 10, 3, 166, 4, 0, 7, true},
        FeedCase{"level 1 to 2 stays a chick", 1000, 0, 1, 2, 3, 10, 3, 166, 2, 0, 7, false},
        FeedCase{"level 15 takes feed, gives no experience", 1000, 0, 15, 1, 3, 10, 3, 166, 15, 1, 7, false},
        FeedCase{"too little feed does nothing", 1000, 500, 1, 0, 3, 2, 3, 500, 1, 0, 2, false},
        FeedCase{"feed for exactly one portion is enough", 1000, 0, 1, 0, 3, 3, 3, 166, 1, 1, 0, false},
        FeedCase{"experience already past its target levels", 1000, 0, 2, 5, 3, 10, 3, 166, 3, 0, 7, false},
        FeedCase{"experience past its target at level 3 grows", 1000, 0, 3, 4, 3, 10, 3, 166, 4, 0, 7, true}));

// Two units are held against a price of three, one short. The second half then sets exactly three,
// so the same control must succeed and leave 0, which shows that the refusal left nothing blocked.
TEST_F(DuckPanelTest, TooLittleFeedSaysSoWithTheDeniedSoundAndTakesNothing) {
  condition.duckeat = 3;
  condition.fullfeed = 500;
  feed->feednum = 2;
  feed->feednumdef();
  open();
  pressFeed();
  advance(0.3f);
  ASSERT_NE(panel.feedLack, nullptr);
  EXPECT_TRUE(panel.feedLack->activeInHierarchy());
  EXPECT_EQ(text(panel.feedLack->child(0)->getComponent<engine::Text>()), kFeedLackText);
  EXPECT_EQ(soundCount("denied"), 1);
  EXPECT_EQ(soundCount("feed"), 0);
  EXPECT_EQ(feed->feednum, 2);
  EXPECT_EQ(text(feed->itemnumtext), "2");
  EXPECT_EQ(condition.nowexp, 0);
  // Its control puts it away, and with feed enough the next press feeds.
  tapWidget(*panel.feedLack->child(1));
  EXPECT_FALSE(panel.feedLack->activeSelf());
  feed->feednum = 3;
  pressFeed();
  EXPECT_EQ(feed->feednum, 0);
  EXPECT_EQ(soundCount("feed"), 1);
}

TEST_F(DuckPanelTest, TheCrossInThePanelsCornerClosesItAndTheDuckWandersAgain) {
  tapWorld(kDuckTapPoint);
  ASSERT_TRUE(panel.container->activeSelf());
  ASSERT_NE(panel.closeButton, nullptr);
  tapWidget(panel.closeButton->gameObject());
  advance(0.1f);
  EXPECT_FALSE(panel.container->activeSelf());
  EXPECT_FALSE(walker().touchOX);
}

TEST_F(DuckPanelTest, AFullFeedingFillsTheGaugeToItsMaximum) {
  condition.feed = 1000;
  condition.fullfeed = 950;
  feed->feednum = 100;
  open();
  shown().feedButton();  // straight after the press, before the clock runs on
  EXPECT_FLOAT_EQ(shown().duckfeedSlider->maxValue, 1000.0f);
  EXPECT_FLOAT_EQ(shown().duckfeedSlider->value(), 1000.0f);
  EXPECT_FLOAT_EQ(shown().value2, 1000.0f);
  EXPECT_FLOAT_EQ(condition.fullfeed, 1000.0f);
}

// Experience runs 1, 2, 3 and then reaches the target of 4 on the third press, so the gauge falls
// back to 0 and the level becomes 2. That level does not grow the duck, so the panel stays open
// for all three presses.
TEST_F(DuckPanelTest, TheExperienceGaugeFollowsTheCopy) {
  condition.maxexp = 4;
  condition.nowexp = 1;
  feed->feednum = 100;
  open();
  EXPECT_FLOAT_EQ(shown().expSlider->maxValue, 4.0f);
  EXPECT_FLOAT_EQ(shown().expSlider->value(), 1.0f);
  pressFeed();
  EXPECT_FLOAT_EQ(shown().expSlider->value(), 2.0f);
  pressFeed();
  pressFeed();
  EXPECT_FLOAT_EQ(shown().expSlider->value(), 0.0f);
  EXPECT_EQ(condition.duckLevel, 2);
}

// ---- the food clock ---------------------------------------------------------------------------

struct ClockCase {
  float seconds;
  const char* shows;
};

class FoodClockTest : public DuckPanelTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FoodClockTest, FoodTimeShowsTwoDigitHoursMinutesAndSeconds) {
  const ClockCase c = GetParam();
  open();
  // Set after open(), which would otherwise overwrite it with the duck's own food time. Passing 0
  // to timedef() keeps the value as given while the labels are rewritten.
  shown().value2 = c.seconds;
  shown().timedef(0.0f);
  EXPECT_EQ(clock(), c.shows);
}

// Fractions are cut, not rounded: 3599.6 stays at 00:59:59 instead of turning into a full hour.
// Negative time shows as zero, and two digits are only a minimum, since 360000 / 3600 = 100 hours
// needs three.
INSTANTIATE_TEST_SUITE_P(Times, FoodClockTest,
                         ::testing::Values(ClockCase{3599.6f, "00:59:59"}, ClockCase{5400, "01:30:00"},
                                           ClockCase{59.9f, "00:00:59"}, ClockCase{61, "00:01:01"},
                                           ClockCase{0, "00:00:00"}, ClockCase{-3, "00:00:00"},
                                           ClockCase{360000, "100:00:00"}));

// Thirty frames of 0.1 s take 3 s off the copied 600, leaving 597, or 9 minutes and 57 seconds.
// Had the panel read the duck again, it would be near 50. The small tolerance absorbs float error
// from the repeated subtraction.
TEST_F(DuckPanelTest, ThePanelCountsDownItsOwnCopyOfTheFoodTime) {
  condition.fullfeed = 600;
  open();
  condition.fullfeed = 50;  // the duck's own time changes; the open panel does not look again
  frames(30, 0.1f);
  EXPECT_NEAR(shown().value2, 597.0f, 0.01f);
  EXPECT_EQ(clock(), "00:09:57");
  EXPECT_NEAR(shown().duckfeedSlider->value(), 597.0f, 0.01f);
}

TEST_F(DuckPanelTest, ARunOutClockStopsAtZero) {
  condition.fullfeed = 0.5f;
  open();
  frames(20, 0.1f);
  EXPECT_EQ(clock(), "00:00:00");
  EXPECT_LT(shown().value2, 0.0f);
  // One 0.1 s frame may carry the value past zero, hence the margin of 0.2. Counting through the
  // full 2 s would end near -1.5.
  EXPECT_GT(shown().value2, -0.2f);  // it stops counting once below zero
}

// ---- selling ----------------------------------------------------------------------------------

TEST_F(DuckPanelTest, SellingAsksFirstThenPaysExactlyThePriceAndRemovesTheDuck) {
  condition.duckprice = 500;
  coins->moneynum = 1234;
  open();
  tapWidget(panel.sellButton->gameObject());
  ASSERT_TRUE(panel.sellpage->activeSelf());
  EXPECT_EQ(text(shown().sellQuestion), condition.duckname + "를 판매할까요?");
  EXPECT_EQ(coins->moneynum, 1234);

  // Taken before the sale, because this handle turns false when the duck is destroyed, whereas the
  // plain reference could not be asked afterwards.
  engine::Ref<engine::GameObject> sold(&condition.gameObject());
  tapWidget(panel.sellAccept->gameObject());
  advance(0.15f);
  EXPECT_EQ(coins->moneynum, 1734);
  EXPECT_FALSE(panel.container->activeSelf());
  EXPECT_FALSE(panel.sellpage->activeSelf());
  EXPECT_FALSE(sold);
  EXPECT_EQ(childCount(duckparent), 0);
}

// What the player does on the sale page after the sale question is up, each a frame of 1/60 s
// apart unless it waits.
struct SaleCase {
  const char* name;
  std::vector<const char*> steps;  // "accept", "cancel", "wait N" (milliseconds), "remove duck"
  int coinsAfter;
  int ducksAfter;
  // Counts only clicks made after the sale question is up. It is 1 even when the duck vanishes
  // before the sale completes.
  int saleSounds;                  // the button sound of the completed sale
  friend void PrintTo(const SaleCase& c, std::ostream* out) { *out << c.name; }
};

class SaleTest : public DuckPanelTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(SaleTest, AnAcceptedSalePaysOnceForADuckStillOnTheField) {
  const SaleCase c = GetParam();
  condition.duckprice = 120;
  coins->moneynum = 1000;
  coins->feednumdef();
  open();
  tapWidget(panel.sellButton->gameObject());
  // Read after the sell button's tap so that its own sound is left out of the difference.
  const int clicksBefore = soundCount("click");
  // Copying into a std::string makes the comparisons below look at the characters, not at
  // pointers. Text matching none of the names is taken as a wait: "wait 33" loses its first five
  // characters and becomes 0.033 s.
  for (const std::string step : c.steps) {
    if (step == "accept") tapWidget(panel.sellAccept->gameObject());
    else if (step == "cancel") tapWidget(panel.sellCancel->gameObject());
    else if (step == "remove duck") scene().destroy(condition.gameObject());
    else advance(std::stof(step.substr(5)) / 1000.0f);
  }
  advance(0.3f);
  EXPECT_EQ(coins->moneynum, c.coinsAfter);
  EXPECT_EQ(text(coins->itemnumtext), std::to_string(c.coinsAfter)) << "the coin counter's label";
  EXPECT_EQ(childCount(duckparent), c.ducksAfter);
  EXPECT_EQ(soundCount("click") - clicksBefore, c.saleSounds);
  EXPECT_FALSE(panel.sellpage->activeSelf());
}

// One payment makes 1000 + 120 = 1120; a repeated accept that paid again would show 1240. The sale
// completes some time after the accept, and that gap is where the second accept, the cancel and
// the duck's removal fall.
INSTANTIATE_TEST_SUITE_P(
    Sales, SaleTest,
    ::testing::Values(
        SaleCase{"one accept", {"accept"}, 1120, 0, 1},
        SaleCase{"two accepts 33 ms apart", {"accept", "wait 33", "accept"}, 1120, 0, 1},
        SaleCase{"accept twice at once", {"accept", "accept"}, 1120, 0, 1},
        SaleCase{"cancel after the accept is too late", {"accept", "wait 50", "cancel"}, 1120, 0, 1},
        SaleCase{"a duck gone before the sale completes pays nothing", {"accept", "remove duck"}, 1000, 0, 1}));

// State left over from the first sale, such as a guard against double accepts, must not swallow
// the second: 100 + 250 = 350.
TEST_F(DuckPanelTest, ASaleAfterAnEarlierOneStartsAfresh) {
  condition.duckprice = 100;
  coins->moneynum = 0;
  open();
  tapWidget(panel.sellButton->gameObject());
  tapWidget(panel.sellAccept->gameObject());
  advance(0.2f);
  ASSERT_EQ(coins->moneynum, 100);
  game::duckCondition& next = duckAt(1, {3, 0, -1.5f});
  next.duckprice = 250;
  // Repeats the steps of open() for the new duck, since open() is tied to condition, whose duck
  // has just been sold.
  next.walker->touchOX = true;
  next.duckinfo();
  tapWidget(panel.sellButton->gameObject());
  tapWidget(panel.sellAccept->gameObject());
  advance(0.2f);
  EXPECT_EQ(coins->moneynum, 350);
}

// The balance starts 10 below the largest 32-bit int, so adding 500 would overflow. The sale must
// stop at the top and the label must agree.
TEST_F(DuckPanelTest, SellingAtTheTopOfTheCoinRangeKeepsTheTop) {
  condition.duckprice = 500;
  coins->moneynum = 2147483637;
  open();
  tapWidget(panel.sellButton->gameObject());
  tapWidget(panel.sellAccept->gameObject());
  advance(0.2f);
  EXPECT_EQ(coins->moneynum, 2147483647);
  EXPECT_EQ(text(coins->itemnumtext), "2147483647");
}

// Cancelling closes just the sale page and leaves the duck's panel open beneath it.
TEST_F(DuckPanelTest, CancellingTheSaleKeepsTheDuckAndTheCoins) {
  coins->moneynum = 10;
  open();
  tapWidget(panel.sellButton->gameObject());
  tapWidget(panel.sellCancel->gameObject());
  advance(0.2f);
  EXPECT_FALSE(panel.sellpage->activeSelf());
  EXPECT_TRUE(panel.container->activeSelf());
  EXPECT_EQ(coins->moneynum, 10);
  EXPECT_EQ(childCount(duckparent), 1);
}

TEST_F(DuckPanelTest, ComposingStaysHiddenUntilTheComposingPagesAreThere) {
  open();
  EXPECT_FALSE(panel.composeButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace testsupport

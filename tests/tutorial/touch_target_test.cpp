// The touch target's taps through the real tutorial scene: what a tap at a step's spot does
// (or does not do) to the field, and when it lets the step go on.
#include <gtest/gtest.h>

#include <string>

#include "ducks/feeding.hpp"
#include "eggs/duck_egg_ui.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/slot.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "touch/field_picker.hpp"
#include "touch/ray_camera.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

constexpr int kFarming = 0, kDucks = 1, kEggs = 2;

class TouchTarget : public TutorialFixture {
 protected:
  game::FarmScene& farm() { return *tutorial().farm; }
  game::rayCamera& dispatcher() { return *farm().dispatcher; }
  int feed() { return farm().duckUIobj->child(1)->getComponent<game::feeding>()->feednum; }
  engine::GameObject* underSpot() {
    const engine::Vec3 spot = guide().gameObject().position();
    return game::pickFieldObject(*game().activeScene(), {spot.x, spot.y});
  }
  engine::GameObject* egg() {
    for (engine::GameObject* member : farm().chickobjlist->children())
      if (member->getComponent<game::DuckEggUI>() != nullptr && !member->isDestroyed()) return member;
    return nullptr;
  }
  bool duckPanelShown() { return guide().duckUI->activeInHierarchy(); }
  std::size_t herd() { return farm().chickobjlist->childCount(); }
  int units(int slotIndex) { return dispatcher().itembox[static_cast<std::size_t>(slotIndex)]->itemNum; }
};

TEST_F(TouchTarget, ATapWithNothingUnderTheTargetLeavesTheStepWaiting) {
  openTutorial();
  playUntil(kFarming, 1);  // the tile to till
  // The tile goes (as if the island had none there): the spot has nothing left to answer.
  engine::GameObject* tile = underSpot();
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(tile->compareTag("bottom"));
  game().activeScene()->destroy(*tile);
  frame();
  ASSERT_EQ(underSpot(), nullptr);
  const std::size_t placed = farm().itemlistobj->childCount();
  tapSpot();
  advance(2);
  EXPECT_TRUE(guide().waitingForTap());
  EXPECT_EQ(guide().runningStep(), 1) << "the step waits for a tap that hits something";
  EXPECT_FALSE(guide().isClick);
  EXPECT_EQ(farm().itemlistobj->childCount(), placed);
}

// The wrong item in hand: the tap is the step's, so the tutorial goes on, but the field is left
// as it was.
struct WrongItem {
  const char* what;
  int step;         // of the farming sequence
  int category;     // chosen instead of the step's own
  int slotIndex;
};

class WrongItemChosen : public TouchTarget, public ::testing::WithParamInterface<WrongItem> {};

TEST_P(WrongItemChosen, AdvancesWithoutActing) {
  const WrongItem& c = GetParam();
  openTutorial();
  playUntil(kFarming, c.step);
  dispatcher().setChoice(c.category, c.slotIndex);
  const std::size_t placed = farm().itemlistobj->childCount();
  const std::size_t crops = farm().cropitemlist->childCount();
  const int held = units(c.slotIndex);
  tapSpot();
  EXPECT_TRUE(guide().isClick) << "a tap on the spot always counts";
  advance(1.2f);
  EXPECT_TRUE(untilWaiting());
  EXPECT_EQ(guide().runningStep(), c.step + 1);
  EXPECT_EQ(farm().itemlistobj->childCount(), placed) << "no watered ground, no decoration";
  EXPECT_EQ(farm().cropitemlist->childCount(), crops) << "nothing planted";
  EXPECT_EQ(units(c.slotIndex), held) << "nothing spent";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongItemChosen,
    ::testing::Values(WrongItem{"a decoration on watered ground", 3, 3, 4},
                      WrongItem{"a seed on bare ground", 1, 5, 0},
                      WrongItem{"nothing on bare ground", 1, 0, 0}),
    startuptest::ByWhat{});

TEST_F(TouchTarget, TheFeedingStepCountsFiveTapsMadeAfterThePauseOnly) {
  openTutorial();
  playUntil(kDucks, 1);  // the feed button
  const int before = feed();
  tapSpot();
  advance(0.3f);
  const int perFeed = before - feed();
  ASSERT_GT(perFeed, 0);
  // Taps in the second after the first feed are lost: the step has not begun.
  for (int i = 0; i < 3; ++i) {
    tapSpot();
    advance(0.15f);
  }
  EXPECT_EQ(feed(), before - perFeed);
  ASSERT_TRUE(untilWaiting());
  ASSERT_EQ(guide().runningStep(), 2);
  for (int tap = 1; tap <= 5; ++tap) {
    SCOPED_TRACE(tap);
    EXPECT_TRUE(duckPanelShown());
    EXPECT_EQ(guide().runningStep(), 2);
    tapSpot();
    advance(0.15f);
    EXPECT_EQ(feed(), before - perFeed * (1 + tap));
  }
  EXPECT_FALSE(duckPanelShown()) << "the duck panel goes after the fifth";
  ASSERT_TRUE(untilWaiting());
  EXPECT_EQ(guide().runningStep(), 3);
}

TEST_F(TouchTarget, ASecondQuickTapActsOnceForItsStep) {
  openTutorial();
  playUntil(kDucks, 1);  // the duck panel's feed button
  const int before = feed();
  tapSpot();
  tapSpot();  // within the same tenth of a second
  advance(1.2f);
  ASSERT_TRUE(untilWaiting());
  const int perFeed = before - feed();
  tapSpot();  // the first of the five: one more portion
  advance(0.3f);
  EXPECT_EQ(before - feed(), 2 * perFeed) << "one portion for each step's tap";
}

TEST_F(TouchTarget, LayingAnEggWithTheHerdFullPlacesNothingAndGoesOn) {
  openTutorial();
  playUntil(kEggs, 1);  // the tile to lay the egg on, the egg in hand
  farm().state->animalnum = static_cast<std::int32_t>(herd());
  const int eggs = units(5);
  tapSpot();
  EXPECT_TRUE(guide().isClick);
  frame();
  EXPECT_EQ(egg(), nullptr);
  EXPECT_EQ(units(5), eggs);
  advance(3.6f);
  EXPECT_TRUE(untilWaiting());
  EXPECT_EQ(guide().runningStep(), 2);
}

TEST_F(TouchTarget, TheLaidEggIsReadyWhenTheHatchStepComes) {
  openTutorial();
  playUntil(kEggs, 1);
  tapSpot();
  frame();
  ASSERT_NE(egg(), nullptr);
  EXPECT_TRUE(egg()->compareTag(game::DuckEggUI::kWaitingTag));
  playUntil(kEggs, 2);
  ASSERT_NE(egg(), nullptr);
  EXPECT_TRUE(egg()->compareTag(game::DuckEggUI::kReadyTag)) << "ready within the pause";
  const std::size_t before = herd();
  tapSpot();
  advance(0.2f);
  EXPECT_EQ(egg(), nullptr) << "hatched";
  EXPECT_EQ(herd(), before) << "the egg made way for its duck";
}

TEST_F(TouchTarget, AWaitingEggCannotBeTappedPastTheHatch) {
  openTutorial();
  playUntil(kEggs, 1);
  tapSpot();
  frame();
  engine::GameObject* laid = egg();
  ASSERT_NE(laid, nullptr);
  // An egg slower than the tutorial's own: still waiting when the hatch step comes.
  auto* bubble = laid->getComponent<game::DuckEggUI>();
  bubble->eggSpawnTime = 60;
  playUntil(kEggs, 2);
  ASSERT_TRUE(laid->compareTag(game::DuckEggUI::kWaitingTag));
  tapSpot();
  advance(1.5f);
  EXPECT_EQ(guide().runningStep(), 2) << "the hatch step waits for a ready egg";
  EXPECT_FALSE(guide().isClick);
  EXPECT_EQ(egg(), laid);
  bubble->eggSpawnTime = 0.05f;
  advance(0.2f);
  ASSERT_TRUE(laid->compareTag(game::DuckEggUI::kReadyTag));
  tapSpot();
  advance(0.2f);
  EXPECT_EQ(egg(), nullptr);
}

TEST_F(TouchTarget, TheSpotsTapReachesTheFieldOnceAndNothingOutsideTheSpotlightAnswers) {
  openTutorial();
  playUntil(kFarming, 1);  // the tile to till, the tool in hand
  const std::size_t placed = farm().itemlistobj->childCount();
  // The duck is on the field, outside the spotlight: tapping it opens nothing and counts nothing.
  tapWorld(tutorial().duck->position() + engine::Vec3{0, 0.45f, 0});
  advance(0.3f);
  EXPECT_FALSE(guide().isClick);
  EXPECT_FALSE(duckPanelShown());
  // The bag's button is under the lock.
  engine::GameObject* bag = named("Inven_director");
  ASSERT_NE(bag, nullptr);
  tapWidget(*bag);
  advance(0.3f);
  EXPECT_FALSE(farm().inventory->activeSelf());
  tapSpot();
  advance(0.3f);
  EXPECT_EQ(farm().itemlistobj->childCount(), placed + 1) << "one watered tile, not two";

  // Late in the egg sequence the lock is gone, yet a tap on the field is still not the farm's:
  // the duck stays closed.
  playUntil(kEggs, 4);
  ASSERT_FALSE(tutorial().uiLock->activeSelf());
  tapWorld(tutorial().duck->position() + engine::Vec3{0, 0.45f, 0});
  advance(0.3f);
  EXPECT_FALSE(duckPanelShown());
}

}  // namespace
}  // namespace tutorialtest

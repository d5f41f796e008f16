// The shared crop and tree timer panels: where they stand, what they show, how they close, and
// that one panel never serves two objects at once or outlives the object it shows.
#include <gtest/gtest.h>

#include "farming/farm_rig.hpp"
#include "farming/world_pin.hpp"
#include "touch/ray_camera.hpp"

namespace farmingtest {
namespace {

// Checks the two timer panels that crops and trees share, one for each kind. A tap on a growing
// crop or bare tree pins the panel above it and sets that object's `UIbool`; while the flag is
// set, the object's countdown writes the label. Closing the panel, or opening it for another
// object, clears the flag, so one label never has two writers. Tests open a panel with a tap, then
// let time pass, close it, harvest or remove the object, and look at the flag, the pins and the
// label.
engine::Vec3 pinOf(engine::GameObject& panel, std::size_t child) {
  return panel.child(child)->getComponent<game::WorldPin>()->world;
}

// Each axis is compared with gtest's few-ulp tolerance, because the expected heights are sums such
// as `at.y + 1.3f` that may differ in the last bits.
void expectAt(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// An open panel covers the field, so a tap meant for a crop or tree behind it goes through
// dispatchAt, while tapWorld sends a finger that the backdrop would take.
class TimerPanels : public FarmRig {
 protected:
  // The dispatcher's own tap at a world point (the backdrop of an open panel would catch a
  // finger there; the tutorial and a second crop's tap come this way).
  void dispatchAt(engine::Vec3 world) { dispatcher().dispatchTap(worldToScreen(world)); }
};

TEST_F(TimerPanels, ACropPanelStandsOverItsCropAndFollowsTheCountdown) {
  const engine::Vec3 at = freeCell(2, 6);
  game::seeditem& crop = plant(11, at);
  frames(3);
  tapWorld(at);
  engine::GameObject& panel = cropPanel();
  ASSERT_TRUE(panel.activeSelf());
  expectAt(pinOf(panel, 1), {at.x, at.y + 1.3f, -9});
  expectAt(pinOf(panel, 2), {at.x, at.y + 1.3f, -9});
  expectAt(pinOf(panel, 3), {at.x, at.y + 1.4f, -9});
  // Three frames and the tap have taken a little off the 30 seconds, and the fraction is cut, so
  // 29 shows; ten seconds later it is 19.
  EXPECT_EQ(labelOf(panel), "0:0:29");
  advance(10);
  EXPECT_EQ(labelOf(panel), "0:0:19");
  EXPECT_GE(soundCount("farm"), 1);
  // Ripe: the label keeps its last value, the panel stays until it is closed.
  advance(20);
  ASSERT_EQ(crop.gameObject().tag(), "cropitem");
  const std::string last = labelOf(panel);
  advance(1);
  EXPECT_EQ(labelOf(panel), last);
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(TimerPanels, TheCloseCrossAndATapBesideTheBubbleBothClose) {
  game::seeditem& crop = plant(11, freeCell(2, 6));
  // The same crop serves both rounds, which works because each takes little more than two of its
  // 30 seconds: it is still growing, so the second tap opens the panel again instead of
  // harvesting.
  for (const char* control : {"close/cross", "backdrop"}) {
    tapWorld(crop.gameObject().position());
    ASSERT_TRUE(cropPanel().activeSelf()) << control;
    ASSERT_TRUE(crop.UIbool);
    if (std::string(control) == "backdrop") {
      tapScreen({40, 300});
    } else {
      tapWidget(*cropPanel().findChild(control));
    }
    EXPECT_FALSE(cropPanel().activeSelf()) << control;
    EXPECT_FALSE(crop.UIbool) << control;
    const std::string shown = labelOf(cropPanel());
    // Two seconds would change the seconds shown if the crop still wrote to the label.
    advance(2);
    EXPECT_EQ(labelOf(cropPanel()), shown) << "a closed panel's crop no longer writes";
  }
}

TEST_F(TimerPanels, OpeningThePanelForAnotherCropTakesItFromTheFirst) {
  game::seeditem& first = plant(11, freeCell(2, 6));
  game::seeditem& second = plant(12, freeCell(1, 8));
  frames(2);
  tapWorld(first.gameObject().position());
  ASSERT_TRUE(first.UIbool);
  dispatchAt(second.gameObject().position());
  EXPECT_TRUE(second.UIbool);
  EXPECT_FALSE(first.UIbool) << "two crops would write one label";
  frames(2);
  // The second crop has an hour to run, so this text can only be its own; the first would show
  // under 30 seconds.
  EXPECT_EQ(labelOf(cropPanel()), "0:59:59");
  const engine::Vec3 at = second.gameObject().position();
  expectAt(pinOf(cropPanel(), 3), {at.x, at.y + 1.4f, -9});
}

TEST_F(TimerPanels, HarvestingTheCropWhosePanelIsOpenClosesThePanel) {
  game::seeditem& crop = plant(11, freeCell(2, 6));
  frames(2);
  tapWorld(crop.gameObject().position());
  ASSERT_TRUE(cropPanel().activeSelf());
  // The crop is made ripe while its panel is open, so the next tap on it harvests instead of
  // opening the timer.
  crop.time = -1;
  frame();
  ASSERT_EQ(crop.gameObject().tag(), "cropitem");
  dispatchAt(crop.gameObject().position());
  frames(2);
  EXPECT_EQ(countOf(11), 1);
  EXPECT_FALSE(cropPanel().activeSelf()) << "the panel would point at a removed crop";
}

TEST_F(TimerPanels, ABareTreeOpensItsPanelAndRemovingTheTreeClosesIt) {
  const engine::Vec3 at = freeCell(2, 6);
  game::appletree& tree = placeTree(60, at);
  frames(2);
  const int farmSounds = soundCount("farm");
  tapWorld(at + engine::Vec3{0, 0.8f, 0});
  engine::GameObject& panel = treePanel();
  ASSERT_TRUE(panel.activeSelf());
  EXPECT_TRUE(tree.UIbool);
  EXPECT_EQ(soundCount("farm"), farmSounds + 1) << "the tree's own sound as its panel opens";
  expectAt(pinOf(panel, 1), {at.x, at.y + 3, -9});
  expectAt(pinOf(panel, 3), {at.x, at.y + 3.15f, -9});
  // Tree 60 counts from four hours, 14400 seconds, less the few frames already run.
  EXPECT_EQ(labelOf(panel), "3:59:59");
  EXPECT_EQ(countOf(15), 0) << "a bare tree gives nothing";

  // The tree is removed directly and not through a tap, so the panel has to notice by itself that
  // its tree is gone.
  scene().destroy(tree.gameObject());
  frames(2);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(TimerPanels, OpeningTheTreePanelForAnotherTreeTakesItFromTheFirst) {
  game::appletree& first = placeTree(59, freeCell(2, 6));
  game::appletree& second = placeTree(61, freeCell(1, 8));
  frames(2);
  dispatchAt(first.gameObject().position() + engine::Vec3{0, 0.5f, 0});
  ASSERT_TRUE(first.UIbool);
  dispatchAt(second.gameObject().position() + engine::Vec3{0, 0.5f, 0});
  EXPECT_TRUE(second.UIbool);
  EXPECT_FALSE(first.UIbool);
  // The cross must clear the flag of the tree now shown, the second, and not of the one that first
  // opened the panel.
  tapWidget(*treePanel().findChild("close/cross"));
  EXPECT_FALSE(second.UIbool);
  EXPECT_FALSE(treePanel().activeSelf());
}

}  // namespace
}  // namespace farmingtest

namespace farmingtest {
namespace {

TEST_F(TimerPanels, TheCloseCrossLooksReadyWhenThePanelOpens) {
  game::seeditem& crop = plant(11, freeCell(2, 6));
  frames(2);
  tapWorld(crop.gameObject().position());
  ASSERT_TRUE(cropPanel().activeSelf());
  auto* cross = cropPanel().findChild("close/cross")->getComponent<engine::Button>();
  // The button's tint and the image's own colour are both read, with no extra frames run after the
  // tap, so a cross still fading in or left dimmed from a press would fail.
  const engine::Color tint = cross->currentTint();
  EXPECT_FLOAT_EQ(tint.r, 1);
  EXPECT_FLOAT_EQ(tint.a, 1);
  const engine::Color face = cross->gameObject().getComponent<engine::Image>()->color;
  EXPECT_FLOAT_EQ(face.r, 1);
  EXPECT_FLOAT_EQ(face.a, 1);
}

}  // namespace
}  // namespace farmingtest

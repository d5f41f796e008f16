// What counts as a tap: one finger, down and up in less than 0.1 s, with the field open.
#include <gtest/gtest.h>

#include <vector>

#include "touch/field_rig.hpp"

namespace testsupport {
namespace {

constexpr engine::Vec3 kPoint{-3, 0, 0};

struct TapCase {
  const char* name;
  std::vector<float> heldFrames;  // frame lengths between the frame of touch-down and the lift
  bool secondFinger = false;      // a second finger is down when the first lifts
  int gate = 0;
  bool moves = false;             // the finger slides a little while down
  bool dispatched = true;
  friend void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }
};

class TapRecognitionTest : public FieldRig, public ::testing::WithParamInterface<TapCase> {
 protected:
  TapRecognitionTest() {
    tile({kPoint.x, kPoint.y});
    dispatcher().Playeritem = 1;  // the farming tool: a tap on ground makes watered ground
  }
};

TEST_P(TapRecognitionTest, DispatchesOnlyShortSingleTouchesWithTheFieldOpen) {
  const TapCase c = GetParam();
  dispatcher().inventoryOn = c.gate;
  const engine::Vec2 at = worldToScreen(kPoint);
  touchDownScreen(at);
  frame(0.02f);
  for (float dt : c.heldFrames) {
    if (c.moves) touchMoveScreen({at.x + 3, at.y});
    frame(dt);
  }
  if (c.secondFinger) {
    touchDownScreen({at.x + 200, at.y}, 1);
    frame(0.01f);
  }
  touchUpScreen(at);
  frame(0.02f);
  frame(0.02f);
  EXPECT_EQ(childCount(itemparent), c.dispatched ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, TapRecognitionTest,
    ::testing::Values(TapCase{"quick", {}}, TapCase{"held 0.09 s", {0.05f, 0.04f}},
                      TapCase{"held exactly 0.1 s", {0.05f, 0.05f}, false, 0, false, false},
                      TapCase{"held 0.3 s", {0.1f, 0.1f, 0.1f}, false, 0, false, false},
                      TapCase{"short slide", {0.03f}, false, 0, true, true},
                      TapCase{"long slide", {0.06f, 0.06f}, false, 0, true, false},
                      TapCase{"second finger", {}, true, 0, false, false},
                      TapCase{"inventory open", {}, false, 1, false, false},
                      TapCase{"edit mode", {}, false, 3, false, false}));

TEST_F(TapRecognitionTest, WithTheGateClosedTheTimerKeepsItsValue) {
  dispatcher().touchTimer = 0.05f;
  dispatcher().inventoryOn = 1;
  const engine::Vec2 at = worldToScreen(kPoint);
  touchDownScreen(at);
  frames(4, 0.03f);
  touchUpScreen(at);
  frames(2, 0.03f);
  EXPECT_FLOAT_EQ(dispatcher().touchTimer, 0.05f);
}

TEST_F(TapRecognitionTest, ATouchThatBeganOnTheScreenControlsNeverReachesTheField) {
  // A button lying over the tile: its touches belong to it.
  engine::GameObject& cover = engine::createWidget(canvas(), "cover", {400, 400},
                                                   canvas().scene().ui().screenToCanvas(worldToScreen(kPoint)));
  cover.addComponent<engine::Image>();
  cover.addComponent<engine::Button>();
  tapWorld(kPoint);
  frame();
  EXPECT_EQ(childCount(itemparent), 0);
}

TEST_F(TapRecognitionTest, AStationaryFrameCountsTowardsTheHold) {
  const engine::Vec2 at = worldToScreen(kPoint);
  touchDownScreen(at);
  frame(0.02f);
  EXPECT_FLOAT_EQ(dispatcher().touchTimer, 0.0f);
  frame(0.03f);
  frame(0.04f);
  EXPECT_NEAR(dispatcher().touchTimer, 0.07f, 1e-6);
}

}  // namespace
}  // namespace testsupport

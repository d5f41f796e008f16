// What counts as a tap: one finger, down and up in less than 0.1 s, with the field open.
#include <gtest/gtest.h>

#include <string>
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

// A tile at kPoint with the farming tool chosen: every tap on it makes watered ground.
class TapField : public FieldRig {
 protected:
  TapField() {
    tile({kPoint.x, kPoint.y});
    dispatcher().Playeritem = 1;
  }
};

class TapRecognitionTest : public TapField, public ::testing::WithParamInterface<TapCase> {};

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

// ---- two fingers ------------------------------------------------------------------------------

// A gesture of two fingers, frame by frame: which fingers go down or lift before each frame.
struct TwoFingerCase {
  const char* name;
  std::vector<std::vector<const char*>> frames;  // "down 0", "up 1" …; an empty frame just runs
  friend void PrintTo(const TwoFingerCase& c, std::ostream* out) { *out << c.name; }
};

class TwoFingerTest : public TapField, public ::testing::WithParamInterface<TwoFingerCase> {};

TEST_P(TwoFingerTest, AGestureThatEverHadTwoFingersIsNoTap) {
  const TwoFingerCase c = GetParam();
  const engine::Vec2 at = worldToScreen(kPoint);
  for (const auto& events : c.frames) {
    for (const std::string event : events) {
      const int finger = event.back() - '0';
      const engine::Vec2 where{at.x + 150.0f * static_cast<float>(finger), at.y};
      if (event.starts_with("down")) touchDownScreen(where, finger);
      else touchUpScreen(where, finger);
    }
    frame(0.02f);
  }
  frames(3, 0.02f);
  EXPECT_EQ(childCount(itemparent), 0) << c.name;

  // The next plain tap, once every finger is up, is a tap again.
  tapWorld(kPoint);
  frame(0.02f);
  EXPECT_EQ(childCount(itemparent), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TwoFingerTest,
    ::testing::Values(
        TwoFingerCase{"held a second, lifted two frames apart",
                      {{"down 0", "down 1"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"up 1"}, {}, {"up 0"}}},
        TwoFingerCase{"lifted one frame apart", {{"down 0", "down 1"}, {}, {"up 1"}, {"up 0"}}},
        TwoFingerCase{"the second finger comes and goes while the first rests",
                      {{"down 0"}, {"down 1"}, {"up 1"}, {}, {"up 0"}}},
        TwoFingerCase{"the first finger lifts first", {{"down 0", "down 1"}, {"up 0"}, {}, {"up 1"}}}));

TEST_F(TapRecognitionTest, APinchNeverPlacesAnything) {
  const engine::Vec2 at = worldToScreen(kPoint);
  for (int i = 0; i < 4; ++i) {
    backend().inject({engine::InputEvent::Kind::Pinch, 0, at.x, at.y, 1.1f});
    frame(0.02f);
  }
  frames(30, 0.02f);  // the pinch's fingers lift after a short quiet spell
  EXPECT_EQ(childCount(itemparent), 0);
}

// ---- the same limit at every frame rate --------------------------------------------------------

struct RateCase {
  int framesPerSecond;
  int heldFrames;  // frames between the touch-down's frame and the lift
  bool dispatched;
  friend void PrintTo(const RateCase& c, std::ostream* out) {
    *out << c.heldFrames << " frames at " << c.framesPerSecond << " fps";
  }
};

class FrameRateTest : public TapField, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameRateTest, ATouchOfATenthOfASecondIsNoTapAtAnyRate) {
  const RateCase c = GetParam();
  const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
  const engine::Vec2 at = worldToScreen(kPoint);
  touchDownScreen(at);
  frame(dt);
  frames(c.heldFrames, dt);
  touchUpScreen(at);
  frame(dt);
  frame(dt);
  EXPECT_EQ(childCount(itemparent), c.dispatched ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRateTest,
    ::testing::Values(RateCase{30, 2, true}, RateCase{30, 3, false}, RateCase{50, 4, true},
                      RateCase{50, 5, false}, RateCase{60, 5, true}, RateCase{60, 6, false},
                      RateCase{120, 11, true}, RateCase{120, 12, false}, RateCase{25, 2, true},
                      RateCase{25, 3, false}));

TEST_F(TapRecognitionTest, ALongPressDoesNotSpoilTheNextTap) {
  const engine::Vec2 at = worldToScreen(kPoint);
  touchDownScreen(at);
  frames(40, 0.02f);  // most of a second
  touchUpScreen(at);
  frames(2, 0.02f);
  ASSERT_EQ(childCount(itemparent), 0);
  // A new finger starts a new count.
  touchDownScreen(at);
  frame(0.02f);
  frames(2, 0.02f);
  touchUpScreen(at);
  frames(2, 0.02f);
  EXPECT_EQ(childCount(itemparent), 1);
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

// Touches and their phases, the primary pointer, pinch as two fingers, the back key.
#include <gtest/gtest.h>

#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testsupport::EngineFixture;

// Tests queue touches or raw events and then call frame(), which turns them into the touch list
// and the flags being checked. Until a frame runs, a queued event changes nothing here.
class InputTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
  std::vector<TouchPhase> phases() const {
    std::vector<TouchPhase> out;
    // The cast is needed because this helper is const and input() is not; the touches are only
    // read.
    for (const auto& t : const_cast<InputTest*>(this)->input().touches()) out.push_back(t.phase);
    return out;
  }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesWithMovementSinceTheLastFrame) {
  touchDownScreen({100, 100});
  frame();
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  EXPECT_TRUE(input().pointerDown());
  // With no new event, a held finger goes from Began to Stationary.
  frame();
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
  // The movement is taken from the last frame's position: (130 - 100, 90 - 100) = (30, -10).
  touchMoveScreen({130, 90});
  frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(input().touch(0)->deltaPosition, (Vec2{30, -10}));
  EXPECT_EQ(input().touch(0)->position, (Vec2{130, 90}));
  touchUpScreen({130, 90});
  frame();
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
  EXPECT_TRUE(input().pointerUp());
  // An ended touch is listed for one frame, so code gets a single chance to see the lift.
  frame();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_EQ(input().pointerPosition(), (Vec2{130, 90})) << "the last position stays known";
}

TEST_F(InputTest, ADownAndUpInOneFrameStillShowsBothPhases) {
  touchDownScreen({5, 5});
  // Both events wait for the same frame. The lift is kept back for the next one, as otherwise
  // Began would be lost and a quick tap missed.
  touchUpScreen({5, 5});
  frame();
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  frame();
  EXPECT_EQ(phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
  frame();
  EXPECT_TRUE(phases().empty());
}

TEST_F(InputTest, TwoFingersAreListedInTheOrderTheyWentDown) {
  // Finger 3 goes down before finger 1, so a list sorted by id would fail here.
  touchDownScreen({10, 10}, 3);
  frame();
  touchDownScreen({20, 20}, 1);
  // The cancelled finger keeps its first place for this frame, even with a new finger arriving in
  // it.
  backend().inject({engine::InputEvent::Kind::TouchCancel, 3, 10, 10});
  frame();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().touch(0)->fingerId, 3);
  EXPECT_EQ(input().touch(0)->phase, TouchPhase::Canceled);
  EXPECT_EQ(input().touch(1)->fingerId, 1);
  EXPECT_EQ(input().touch(1)->phase, TouchPhase::Began);
}

TEST_F(InputTest, APinchIsTwoSyntheticFingersWhoseDistanceFollowsTheFactor) {
  // The event carries the centre (640, 360) and a factor of 2.
  backend().inject({engine::InputEvent::Kind::Pinch, 0, 640, 360, 2});
  frame();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().touch(0)->fingerId, engine::kPinchFingerA);
  EXPECT_EQ(input().touch(0)->phase, TouchPhase::Began);
  auto distance = [this] { return (input().touch(1)->position - input().touch(0)->position).length(); };
  EXPECT_FLOAT_EQ(distance(), 2 * engine::kPinchStartHalfDistance);
  frame();  // the first factor shows as movement on the next frame
  EXPECT_EQ(input().touch(0)->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(distance(), 4 * engine::kPinchStartHalfDistance);
  // Factors multiply: from a half distance h, the gap goes 2h, then 2h × 2 = 4h, then 4h × 0.5 =
  // 2h.
  backend().inject({engine::InputEvent::Kind::Pinch, 0, 640, 360, 0.5f});
  frame();
  EXPECT_FLOAT_EQ(distance(), 2 * engine::kPinchStartHalfDistance);
  const Vec2 mid = (input().touch(0)->position + input().touch(1)->position) / 2;
  EXPECT_EQ(mid, (Vec2{640, 360}));
  // No pinch event arrives for longer than the grace time, and that silence is what lifts the two
  // fingers.
  advance(engine::kPinchGrace + 0.05f);
  EXPECT_EQ(input().touchCount(), 0) << "lifted once the wheel is quiet";
}

TEST_F(InputTest, TheSequencePeakRemembersASecondFingerUntilTheScreenIsFree) {
  std::vector<int> peaks;
  auto step = [&] {
    frame();
    peaks.push_back(input().sequencePeak());
  };
  step();                            // nothing down
  touchDownScreen({100, 100}, 0);
  step();                            // one finger
  touchDownScreen({300, 100}, 1);
  step();                            // two
  touchUpScreen({300, 100}, 1);
  step();                            // the second lifts (listed as ended)
  step();                            // one finger left: still a two-finger gesture
  touchUpScreen({100, 100}, 0);
  step();                            // the last lifts
  step();                            // the screen is free
  touchDownScreen({100, 100}, 0);
  step();                            // a new gesture of one finger
  // A finger listed as ended still counts, so the peak holds at 2 through the last lift. It falls
  // to 0 only in the frame with no touches, and the next gesture starts from 1.
  EXPECT_EQ(peaks, (std::vector<int>{0, 1, 2, 2, 2, 2, 0, 1}));
}

TEST_F(InputTest, TheBackKeyIsSeenInTheFrameItCame) {
  backend().inject({engine::InputEvent::Kind::BackKey});
  frame();
  EXPECT_TRUE(input().backKeyDown());
  // The flag lasts one frame and is not held until someone reads it.
  frame();
  EXPECT_FALSE(input().backKeyDown());
}

TEST_F(InputTest, ScreenAndWorldMapThroughTheCameraAndTheLetterbox) {
  auto* camera = scene().mainCamera();
  ASSERT_NE(camera, nullptr);
  camera->gameObject().setLocalPosition({2, 1, -10});
  // 1280 × 720 is exactly 16:9: the view height of 10 units spans 720 pixels.
  const engine::Vec3 centre = camera->screenToWorld({640, 360});
  EXPECT_FLOAT_EQ(centre.x, 2);
  EXPECT_FLOAT_EQ(centre.y, 1);
  const engine::Vec3 topRight = camera->screenToWorld({1280, 720});
  // orthographicSize is half the view height, so the right edge is 5 × 16/9 from the camera's x of
  // 2, and the top edge is at 1 + 5 = 6.
  EXPECT_FLOAT_EQ(topRight.x, 2 + 5 * 16.0f / 9.0f);
  EXPECT_FLOAT_EQ(topRight.y, 6);
  // The 16:9 view stays 1280 wide, which leaves bars of (2000 - 1280) / 2 = 360 pixels. The
  // camera's own x therefore lands at 360 + 640 = 1000.
  backend().setScreenSize(2000, 720);  // wider: bars left and right
  const Vec2 screen = camera->worldToScreen({2, 6, 0});
  EXPECT_FLOAT_EQ(screen.x, 1000);
  EXPECT_FLOAT_EQ(screen.y, 720);
  // The mapping reads the size when asked, so the change counts without a frame in between.
  camera->orthographicSize = 2.5f;
  EXPECT_FLOAT_EQ(camera->screenToWorld({1000, 720}).y, 1 + 2.5f);
}

}  // namespace

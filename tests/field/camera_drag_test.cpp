// The camera drag controller: one-finger pan inside its bounds, the two-finger pinch with its
// clamp and the finger distance carried from one pinch to the next, and the spread zoom.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "field/camera_drag.hpp"
#include "support/engine_fixture.hpp"

namespace {

using game::drag;

class CameraDragTest : public testsupport::EngineFixture {
 protected:
  CameraDragTest() {
    makeScene();
    controller = &scene().createObject("drag").addComponent<drag>();
    frame();
  }
  engine::Camera& camera() { return *scene().mainCamera(); }
  engine::Vec3 cameraAt() { return camera().gameObject().position(); }

  // One finger from `from` moved by `by` pixels in `steps` frames, then lifted.
  void pan(engine::Vec2 from, engine::Vec2 by, int steps = 10) {
    touchDownScreen(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
      touchMoveScreen(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    touchUpScreen(from + by);
    frame();
    frame();
  }
  // Two fingers `apart` pixels from each other about the middle, spread to `to` over frames.
  void pinch(float apart, float to, int steps = 5, bool lift = true) {
    const engine::Vec2 middle{640, 360};
    touchDownScreen(middle + engine::Vec2{-apart / 2, 0}, 1);
    touchDownScreen(middle + engine::Vec2{apart / 2, 0}, 2);
    frame();
    for (int i = 1; i <= steps; ++i) {
      const float d = apart + (to - apart) * static_cast<float>(i) / static_cast<float>(steps);
      touchMoveScreen(middle + engine::Vec2{-d / 2, 0}, 1);
      touchMoveScreen(middle + engine::Vec2{d / 2, 0}, 2);
      frame();
    }
    if (!lift) return;
    touchUpScreen(middle + engine::Vec2{-to / 2, 0}, 1);
    touchUpScreen(middle + engine::Vec2{to / 2, 0}, 2);
    frame();
    frame();
  }
  drag* controller = nullptr;
};

TEST_F(CameraDragTest, TheFieldFollowsTheFingerAtEveryZoom) {
  for (float size : {2.0f, 5.0f, 10.0f}) {
    camera().gameObject().setPosition({0, -5, -10});
    camera().orthographicSize = size;
    pan({400, 300}, {100, 50});
    // 720 pixels show two sizes of field: the camera moves against the finger by as much.
    const float perUnit = 720.0f / (2 * size);
    EXPECT_NEAR(cameraAt().x, -100 / perUnit, 1e-3f) << size;
    EXPECT_NEAR(cameraAt().y, -5 - 50 / perUnit, 1e-3f) << size;
    EXPECT_EQ(cameraAt().z, -10);
  }
}

TEST_F(CameraDragTest, PanningStopsAtTheBoundsAtEveryZoom) {
  for (float size : {2.0f, 5.0f, 10.0f}) {
    camera().orthographicSize = size;
    camera().gameObject().setPosition({0, -10, -10});
    for (int i = 0; i < 6; ++i) pan({1200, 360}, {-1100, 0}, 40);  // the field pulled left: the camera goes right
    EXPECT_FLOAT_EQ(cameraAt().x, 21.3f) << size;
    camera().gameObject().setPosition({0, -10, -10});
    for (int i = 0; i < 6; ++i) pan({100, 360}, {1100, 0}, 40);
    EXPECT_FLOAT_EQ(cameraAt().x, -18.7f) << size;
    camera().gameObject().setPosition({0, -10, -10});
    for (int i = 0; i < 9; ++i) pan({640, 20}, {0, 690}, 40);      // the field pulled up: the camera goes down
    EXPECT_FLOAT_EQ(cameraAt().y, -26.9f) << size;
    camera().gameObject().setPosition({0, -10, -10});
    for (int i = 0; i < 9; ++i) pan({640, 700}, {0, -690}, 40);
    EXPECT_FLOAT_EQ(cameraAt().y, 1.56f) << size;
  }
}

TEST_F(CameraDragTest, APinchTargetStaysInsideTwoToTenAndTheSizeEasesTowardIt) {
  EXPECT_EQ(controller->pinch.m_fFieldOfView, 60);
  camera().orthographicSize = 5;
  pinch(100, 120, 1);  // the first pinch moment pulls the target from 60 into the range
  EXPECT_EQ(controller->pinch.m_fFieldOfView, 10);
  pinch(200, 3000, 20);  // a wide spread
  EXPECT_EQ(controller->pinch.m_fFieldOfView, 2);
  EXPECT_LT(camera().orthographicSize, 5);
  EXPECT_GE(camera().orthographicSize, 2);
}

TEST_F(CameraDragTest, ANewPinchContinuesFromTheLastPinchsFingerDistance) {
  pinch(300, 400, 1);  // ends with fingers 400 apart: carried 160000
  EXPECT_EQ(controller->pinch.m_fOldToucDis, 160000);
  controller->pinch.m_fFieldOfView = 6;
  // The next pinch goes down 500 apart and moves once to 510: its first moment counts the change
  // from 400, not from where the fingers landed.
  pinch(500, 510, 1);
  EXPECT_NEAR(controller->pinch.m_fFieldOfView, 6 - (510.0f * 510 - 160000) * 0.00001f, 1e-4f);
}

TEST_F(CameraDragTest, AfterAPinchAFingerLeftOnTheGlassDoesNotPan) {
  camera().gameObject().setPosition({0, -5, -10});
  pinch(200, 300, 3, false);
  touchUpScreen({640 + 150, 360}, 2);  // one finger lifts, the other stays and moves
  frame();
  for (int i = 1; i <= 5; ++i) {
    touchMoveScreen({640 - 150 + 40.0f * static_cast<float>(i), 360}, 1);
    frame();
  }
  EXPECT_FLOAT_EQ(cameraAt().x, 0);
  touchUpScreen({640 + 50, 360}, 1);
  frame();
  frame();
  pan({400, 300}, {100, 0});  // all lifted: panning works again
  EXPECT_LT(cameraAt().x, 0);
}

TEST_F(CameraDragTest, TheDesktopWheelPinchesWithinTheSameClampAndAPlainMouseDragPans) {
  // The wheel arrives as pinch events: a notch scales the two synthetic fingers' distance.
  auto wheel = [&](float factor) {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::Pinch;
    event.x = 640;
    event.y = 360;
    event.factor = factor;
    backend().inject(event);
    frame();
  };
  camera().orthographicSize = 5;
  for (int notch = 0; notch < 400; ++notch) wheel(1.1f);  // far past any sensible zoom
  EXPECT_EQ(controller->pinch.m_fFieldOfView, 2);
  EXPECT_GE(camera().orthographicSize, 2);
  frames(30);  // the synthetic fingers lift
  for (int notch = 0; notch < 400; ++notch) wheel(1 / 1.1f);
  EXPECT_EQ(controller->pinch.m_fFieldOfView, 10);
  EXPECT_LE(camera().orthographicSize, 10);
  frames(30);
  // The mouse is the one finger: a plain drag pans.
  camera().gameObject().setPosition({0, -5, -10});
  pan({400, 300}, {100, 0});
  EXPECT_LT(cameraAt().x, 0);
}

TEST_F(CameraDragTest, AHiddenControllerNeitherPansNorZooms) {
  controller->gameObject().setActive(false);
  camera().gameObject().setPosition({0, -5, -10});
  pan({400, 300}, {100, 50});
  pinch(200, 600, 5);
  EXPECT_EQ(cameraAt().x, 0);
  EXPECT_EQ(camera().orthographicSize, 5);
}

TEST_F(CameraDragTest, TheSpreadZoomOnlyZoomsInAndNeverBelowATenth) {
  auto& spread = camera().gameObject().addComponent<game::zoomin>();
  controller->gameObject().setActive(false);
  camera().orthographicSize = 5;
  pinch(200, 190, 1);  // fingers together: nothing
  EXPECT_EQ(camera().orthographicSize, 5);
  pinch(200, 204, 1);  // 4 pixels apart: 2 units smaller
  EXPECT_NEAR(camera().orthographicSize, 3, 1e-4f);
  pinch(200, 400, 1);
  EXPECT_FLOAT_EQ(camera().orthographicSize, 0.1f);
  (void)spread;
}

}  // namespace

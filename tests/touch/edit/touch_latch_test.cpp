// The touch latch: every frame's touches reach exactly one fixed step, whatever the number of
// steps in that frame, and frames without a step keep theirs for the next one.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/engine_fixture.hpp"
#include "touch/edit/touch_latch.hpp"

namespace {

class TouchLatchTest : public testsupport::EngineFixture {
 protected:
  TouchLatchTest() { makeScene(); }
  // Runs one frame of `steps` fixed steps' worth and reads the latch as the steps would.
  std::size_t stepsRead(int steps) {
    frame(0.0f);
    std::size_t handed = 0;
    for (int i = 0; i < steps; ++i)
      handed += latch.takeForStep(input(), game().frameCount(), 0.02f).size();
    if (steps == 0) latch.keepIfUntaken(input(), game().frameCount(), 0.001f);
    return handed;
  }
  game::TouchLatch latch;
};

TEST_F(TouchLatchTest, AFrameIsHandedToItsFirstStepOnly) {
  touchDownScreen({100, 100});
  EXPECT_EQ(stepsRead(3), 1u);
  EXPECT_EQ(stepsRead(1), 1u);
}

TEST_F(TouchLatchTest, FramesWithoutAStepWaitForTheNextOneInOrder) {
  touchDownScreen({100, 100});
  EXPECT_EQ(stepsRead(0), 0u);
  touchUpScreen({100, 100});
  EXPECT_EQ(stepsRead(0), 0u);
  frame(0.0f);
  auto handed = latch.takeForStep(input(), game().frameCount(), 0.02f);
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed[0].touch[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(handed[1].touch[0].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(handed[2].count, 0);
}

TEST_F(TouchLatchTest, ALongRunWithoutStepsStillKeepsThePressAndTheLift) {
  touchDownScreen({100, 100});
  (void)stepsRead(0);
  for (int i = 0; i < 30; ++i) {
    touchMoveScreen({100.0f + static_cast<float>(i), 100});
    (void)stepsRead(0);
  }
  touchUpScreen({140, 100});
  (void)stepsRead(0);
  frame(0.0f);
  auto handed = latch.takeForStep(input(), game().frameCount(), 0.02f);
  ASSERT_LE(handed.size(), game::TouchLatch::kRoom);
  EXPECT_EQ(handed.front().touch[0].phase, engine::TouchPhase::Began);
  bool lifted = false;
  for (const game::TouchFrame& f : handed)
    if (f.count > 0 && f.touch[0].phase == engine::TouchPhase::Ended) lifted = true;
  EXPECT_TRUE(lifted);
}

TEST_F(TouchLatchTest, ATapAmongManyStepLessFramesIsKeptWhole) {
  // A quick tap right at the start of a long run of frames without a step.
  touchDownScreen({100, 100});
  (void)stepsRead(0);
  touchUpScreen({100, 100});
  (void)stepsRead(0);
  for (int i = 0; i < 40; ++i) (void)stepsRead(0);
  frame(0.0f);
  auto handed = latch.takeForStep(input(), game().frameCount(), 0.02f);
  ASSERT_GE(handed.size(), 2u);
  EXPECT_EQ(handed[0].touch[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(handed[1].touch[0].phase, engine::TouchPhase::Ended);
}

}  // namespace

// Where the spotlight shows: every step's centre from the step tables, through the holder's
// placement, the canvas and the 16:9 view, must land on the screen where that step's touch
// target stands on the field, at a phone's 16:9 window and at a wide 20:9 one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "tutorial/guide_steps.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

using game::tutorial::GuideStep;

struct Window {
  int width, height;
};

class SpotlightPlacement : public TutorialFixture, public ::testing::WithParamInterface<Window> {};

// How far a row's centre strays from its target by the tables' own reckoning, in field units.
engine::Vec2 tableStray(const GuideStep& step) {
  return {step.maskCentre.x - game::tutorial::kSpotlightShift.x - step.target.x,
          step.maskCentre.y - game::tutorial::kSpotlightShift.y - step.target.y};
}

TEST_P(SpotlightPlacement, EveryStepsCentreShowsOnItsTouchTarget) {
  backend().setScreenSize(GetParam().width, GetParam().height);
  openTutorial();
  game::TouchGuide& target = guide();
  engine::Scene& scene = *game().activeScene();
  engine::Camera& camera = *tutorial().farm->camera;
  // One field unit on the screen: the view is ten units high, in a 16:9 frame fitted to the window.
  const float viewHeight = std::min(static_cast<float>(GetParam().height), GetParam().width * 9.0f / 16.0f);
  const float pixelsPerUnit = viewHeight / (2 * camera.orthographicSize);
  for (int n = 0; n < game::tutorial::kSequenceCount; ++n) {
    int index = 0;
    for (const GuideStep& step : game::tutorial::sequenceSteps(n)) {
      ++index;
      if ((step.flags & game::tutorial::kKeepSpot) != 0) continue;
      SCOPED_TRACE("sequence " + std::to_string(n + 1) + " step " + std::to_string(index));
      target.maskPoint({step.maskCentre.x, step.maskCentre.y, 0}, step.maskSize);
      target.guide1(step.target);
      advance(0.6f);  // the hole has closed in
      const engine::Vec2 mask = scene.ui().screenCentreOf(*tutorial().mask);
      const engine::Vec2 spot = camera.worldToScreen(target.gameObject().position());
      const engine::Vec2 stray = tableStray(step);
      // Within a pixel of the target, give or take what the table itself puts between them…
      EXPECT_NEAR(mask.x, spot.x + stray.x * pixelsPerUnit, 1.0f);
      EXPECT_NEAR(mask.y, spot.y + stray.y * pixelsPerUnit, 1.0f);
      // … and that never takes a shown spotlight's hole off its target.
      if ((step.flags & game::tutorial::kMaskHidden) == 0 && (step.flags & game::tutorial::kHideMaskAfter) == 0) {
        const float hole = std::min(step.maskSize.x, step.maskSize.y) * pixelsPerUnit / 2;
        EXPECT_LT(std::hypot(mask.x - spot.x, mask.y - spot.y), hole * 0.3f);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpotlightPlacement,
                         ::testing::Values(Window{1280, 720}, Window{2400, 1080}),
                         [](const auto& row) {
                           return std::to_string(row.param.width) + "x" + std::to_string(row.param.height);
                         });

// The shift the holder is placed by is the tables' own: the mean of every row whose spotlight
// is shown (the hidden ones do not need to agree).
TEST(SpotlightShift, IsTheMeanOfTheShownRows) {
  double x = 0, y = 0;
  int rows = 0;
  for (int n = 0; n < game::tutorial::kSequenceCount; ++n) {
    for (const GuideStep& step : game::tutorial::sequenceSteps(n)) {
      if ((step.flags & (game::tutorial::kKeepSpot | game::tutorial::kMaskHidden)) != 0) continue;
      x += step.maskCentre.x - step.target.x;
      y += step.maskCentre.y - step.target.y;
      ++rows;
    }
  }
  ASSERT_GT(rows, 0);
  EXPECT_NEAR(x / rows, game::tutorial::kSpotlightShift.x, 0.05);
  EXPECT_NEAR(y / rows, game::tutorial::kSpotlightShift.y, 0.05);
}

}  // namespace
}  // namespace tutorialtest

// The tutorial field's two small helpers, in the tutorial scene: the crop that is ripe at once
// and the book picture that stays fully shown.
#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "tutorial/tutorial_collect_main_image.hpp"
#include "tutorial/tutorial_fixture.hpp"

namespace tutorialtest {
namespace {

class FieldHelpers : public TutorialFixture {};

TEST_F(FieldHelpers, TheTutorialsCropIsRipeWhileOneJustPlantedStillGrows) {
  openTutorial();
  ASSERT_NE(tutorial().ripeCrop, nullptr);
  frames(3);  // its next frames
  EXPECT_TRUE(tutorial().ripeCrop->compareTag("cropitem"));
  playUntil(0, 4);  // planted at the step before
  engine::GameObject* planted = nullptr;
  for (engine::GameObject* crop : tutorial().farm->cropitemlist->children())
    if (crop != tutorial().ripeCrop) planted = crop;
  ASSERT_NE(planted, nullptr);
  EXPECT_TRUE(planted->compareTag("crop")) << "only the tutorial's own crop skips its growing";
}

TEST_F(FieldHelpers, TheBooksBigPictureIsKeptOpaqueWhite) {
  openTutorial();
  engine::GameObject* main = named("main");
  ASSERT_NE(main, nullptr);
  auto* keeper = main->getComponent<game::TutorialCollectMainImage>();
  ASSERT_NE(keeper, nullptr);
  ASSERT_NE(keeper->main, nullptr);
  keeper->main->color = {0.2f, 0.2f, 0.2f, 0.4f};  // as a fade would leave it
  for (engine::GameObject* up = main; up != nullptr; up = up->parent()) up->setActive(true);  // the book open
  frame();
  frame();
  const engine::Color c = keeper->main->color;
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 1);
  EXPECT_FLOAT_EQ(c.b, 1);
  EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace
}  // namespace tutorialtest

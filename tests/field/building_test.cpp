// A tapped building opens its panel; its pictures draw at the height of its base marker.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "field/building.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Builds small houses by hand in an empty scene to check the two jobs of a building: answering a
// tap, and giving its pictures a draw order. A tap shows the panel, switches off the camera drag
// object and plays the click. The order is taken from the height of the `sorting` child when the
// building starts, so the children and the marker must be in place before the first frame.
class BuildingTest : public testsupport::EngineFixture {};

TEST_F(BuildingTest, TapOpensThePanelStopsTheDragAndClicks) {
  makeScene();
  engine::GameObject& body = scene().createObject("house");
  auto& tapped = body.addComponent<game::building>();
  engine::GameObject& panel = scene().createObject("panel");
  panel.setActive(false);
  engine::GameObject& drag = scene().createObject("drag");
  tapped.Building = &panel;
  tapped.drag = &drag;
  tapped.clickAudio = &body.addComponent<engine::Sound>("click");

  tapped.build();

  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(drag.activeSelf());
  ASSERT_FALSE(soundsPlayed().empty());
  EXPECT_EQ(soundsPlayed().back(), "click");
}

TEST_F(BuildingTest, PicturesAfterTheFirstChildTakeTheBaseMarkersOrder) {
  makeScene();
  engine::GameObject& body = scene().createObject("house");
  body.setPosition({0, 3, 0});
  auto& first = scene().createObject("first", &body).addComponent<engine::SpriteRenderer>("world/house1");
  first.sortingOrder = 7;
  engine::GameObject& sorting = scene().createObject("sorting", &body);
  sorting.setLocalPosition({0, -4, 0});  // the base stands at y = −1
  auto& picture = scene().createObject("picture", &body).addComponent<engine::SpriteRenderer>("world/house1");
  auto& tapped = body.addComponent<game::building>();
  tapped.sorting = &sorting;
  frame();  // layernum runs when the building starts
  // The marker's world height is 3 - 4 = -1, which gives order 134; the house's own height of 3 is
  // not used.
  EXPECT_EQ(picture.sortingOrder, 134);
  EXPECT_EQ(first.sortingOrder, 7);
}

}  // namespace

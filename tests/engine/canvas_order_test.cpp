// Canvases stack by sorting order, equal orders in creation order, and the stacking follows a
// changed order at once; painting and hit testing agree on it. Frames of nested widgets compose
// from the canvas down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::Vec2;
using testsupport::EngineFixture;

class CanvasOrderTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }

  // A canvas with one full-size picture named after it, so both paint and hits tell it apart.
  engine::Canvas& layer(const std::string& name, int order) {
    engine::GameObject& root = engine::createCanvas(scene(), name, order);
    engine::GameObject& cover = engine::createWidget(root, name, {600, 600});
    cover.addComponent<engine::Image>(name);
    return *root.getComponent<engine::Canvas>();
  }
  std::vector<std::string> paintedPictures() {
    std::vector<engine::UiDraw> draws;
    scene().ui().collectDraw(draws);
    std::vector<std::string> names;
    for (const engine::UiDraw& draw : draws) names.emplace_back(draw.picture);
    return names;
  }
  std::string topmost() {
    engine::GameObject* hit = scene().ui().hitTest({0, 0});
    return hit ? hit->name() : "";
  }
};

TEST_F(CanvasOrderTest, OrderDecidesStackingAndTiesKeepCreationOrder) {
  layer("a", 5);
  engine::Canvas& b = layer("b", 1);
  layer("c", 5);
  layer("d", 1);
  EXPECT_EQ(paintedPictures(), (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_EQ(topmost(), "c");

  b.sortingOrder = 9;
  EXPECT_EQ(paintedPictures(), (std::vector<std::string>{"d", "a", "c", "b"}));
  EXPECT_EQ(topmost(), "b");
}

TEST_F(CanvasOrderTest, NestedFramesComposeFromTheCanvasDown) {
  engine::GameObject& root = engine::createCanvas(scene(), "hud", 0);
  engine::GameObject& bar = engine::createWidget(root, "bar", {800, 100}, {100, -300});
  engine::GameObject& slot = engine::createWidget(bar, "slot", {100, 80}, {-200, 10});
  engine::GameObject& badge = engine::createWidget(slot, "badge", {20, 20}, {30, 30});
  engine::UiFrame frame;
  ASSERT_TRUE(scene().ui().frameOf(badge, frame));
  const Vec2 centre = frame.centre();
  EXPECT_FLOAT_EQ(centre.x, 100 - 200 + 30);
  EXPECT_FLOAT_EQ(centre.y, -300 + 10 + 30);
  ASSERT_TRUE(scene().ui().frameOf(root, frame));
  EXPECT_FLOAT_EQ(frame.centre().x, 0);

  engine::GameObject& loose = scene().createObject("loose");
  engine::GameObject& child = scene().createObject("child", &loose);
  EXPECT_FALSE(scene().ui().frameOf(child, frame)) << "not under any canvas";
}

}  // namespace

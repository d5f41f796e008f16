/*
 * Checks how the shared page widgets share out touches, by building them on a test canvas and
 * sending taps and drags through the engine. Button actions write into the fixture's notes, and
 * the tests compare that list to see which widget received a tap. A palette check at the end needs
 * no scene.
 */
#include "common/page_parts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using game::pageparts::addButton;
using game::pageparts::addCover;
using game::pageparts::addGauge;
using game::pageparts::addPictureButton;
using game::pageparts::addStretched;

class PagePartsTest : public testsupport::EngineFixture {
 protected:
  PagePartsTest() { makeScene(); }

  // A button in the canvas's lower-left area that notes each click.
  engine::Button& notingButton(const char* note) {
    // Placed away from the canvas centre, so a cover or holder catches the tap only if it really
    // spreads that far.
    engine::Button& button = addPictureButton(canvas(), note, "ui/close", {200, 200}, {-900, -400});
    // The action keeps the pointer, not a copy of the text, so pass a string literal.
    button.addAction([this, note] { notes().push_back(note); });
    return button;
  }
};

TEST_F(PagePartsTest, TappingALabelledButtonOnItsLabelStillPressesIt) {
  engine::Button& button = addButton(canvas(), "ok", "확인", {360, 130}, {0, 0});
  button.addAction([this] { notes().push_back("ok"); });
  // Must hold before child(0) is dereferenced.
  ASSERT_EQ(button.gameObject().childCount(), 1u);
  engine::GameObject& label = *button.gameObject().child(0);
  EXPECT_EQ(label.getComponent<engine::Text>()->text(), "확인");

  tapWidget(label);
  EXPECT_EQ(notes(), std::vector<std::string>{"ok"});
}

TEST_F(PagePartsTest, ACoverCatchesEveryTouchMeantForWhatLiesUnderIt) {
  engine::Button& under = notingButton("under");
  engine::GameObject& cover = addCover(canvas(), "cover");

  tapWidget(under.gameObject());
  EXPECT_TRUE(notes().empty());

  // With the cover off, the same tap arrives, which proves that the cover stopped the first one
  // and not a badly aimed tap.
  cover.setActive(false);
  tapWidget(under.gameObject());
  EXPECT_EQ(notes(), std::vector<std::string>{"under"});
}

TEST_F(PagePartsTest, AStretchedHolderWithoutAPictureLetsTouchesThrough) {
  engine::Button& under = notingButton("under");
  addStretched(canvas(), "holder");

  tapWidget(under.gameObject());
  EXPECT_EQ(notes(), std::vector<std::string>{"under"});
}

TEST_F(PagePartsTest, AGaugeIsNeverSetByATouch) {
  engine::Slider& gauge = addGauge(canvas(), "gauge", {1000, 80}, {0, 0});
  gauge.setValue(0.25f);
  const engine::Vec2 centre = widgetToScreen(gauge.gameObject());

  // Press and drag both land right of the centre, far from the quarter mark, so a gauge that
  // followed touches would show it.
  touchDownScreen(centre + engine::Vec2{100, 0});
  frame();
  touchMoveScreen(centre + engine::Vec2{300, 0});
  frame();
  touchUpScreen(centre + engine::Vec2{300, 0});
  frame();
  EXPECT_FLOAT_EQ(gauge.value(), 0.25f);
}

TEST(Palette, WithAlphaKeepsTheHueAndChangesOnlyTheOpacity) {
  const engine::Color seen = game::palette::withAlpha(game::palette::cream, 0.85f);
  EXPECT_EQ(seen.r, game::palette::cream.r);
  EXPECT_EQ(seen.g, game::palette::cream.g);
  EXPECT_EQ(seen.b, game::palette::cream.b);
  EXPECT_EQ(seen.a, 0.85f);
}

}  // namespace

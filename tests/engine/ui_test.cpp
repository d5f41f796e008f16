// The widget model: layout on the canvas, hit testing, touch routing, widgets and their paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using engine::Vec2;
using testsupport::EngineFixture;

// Places widgets on a canvas whose origin is its centre, sends touches through the test input and
// checks who receives them and what is painted. Positions and sizes are in canvas units, 2560 by
// 1440, while touches are given in screen pixels, so tests convert between the two before touching
// a widget. Touch handling and painting happen within a frame, so a frame has to run between a
// touch and the check of its effect, whereas hitTest can be asked directly. FieldTaps plays the
// game's side and sees the touches that the UI did not claim.
class UiTest : public EngineFixture {
 protected:
  void SetUp() override { makeScene(); }
  engine::GameObject& widget(const std::string& name, Vec2 size, Vec2 position,
                             engine::GameObject* parent = nullptr) {
    return engine::createWidget(parent ? *parent : canvas(), name, size, position);
  }
};

// A stand-in for the field's tap reader: it ignores touches the UI owns and ray-tests the rest.
struct FieldTaps : engine::Component {
  std::vector<std::string>* out = nullptr;
  void update(float) override {
    for (const engine::Touch& t : game().input().touches()) {
      // Acts on the lift, and only if the UI does not own the finger; without the second test a
      // tap on a button would also hit the object behind it.
      if (t.phase != engine::TouchPhase::Ended || game().input().ownedByUi(t.fingerId)) continue;
      const engine::Vec3 world = scene().mainCamera()->screenToWorld(t.position);
      if (auto hit = scene().physics().overlapPoint(world.xy())) out->push_back("field:" + hit->gameObject->name());
    }
  }
};

TEST_F(UiTest, AButtonOverAColliderTakesTheTapAndTheFieldSeesNothing) {
  auto& duck = scene().createObject("duck");
  engine::Collider::addBox(duck, {2, 2});
  scene().createObject("dispatcher").addComponent<FieldTaps>().out = &notes();
  auto& buttonObject = widget("feed", {300, 200}, {0, 0});
  // The image is what catches touches for the button, since a widget needs something to be hit on.
  buttonObject.addComponent<engine::Image>();
  buttonObject.addComponent<engine::Button>().addAction([this] { notes().push_back("button"); });

  // The origin of the world and the centre of the canvas meet on screen, so this one tap lies over
  // both the button and the duck.
  tapWorld({0, 0, 0});
  EXPECT_EQ(notes(), (std::vector<std::string>{"button"}));

  notes().clear();
  // A hidden widget takes no part in hit testing, so the same tap now goes through to the duck.
  buttonObject.setActive(false);
  tapWorld({0, 0, 0});
  EXPECT_EQ(notes(), (std::vector<std::string>{"field:duck"}));
}

TEST_F(UiTest, ATouchThatBeganOnTheUiStaysTheUisAfterLeavingIt) {
  auto& panel = widget("panel", {400, 400}, {0, 0});
  panel.addComponent<engine::Image>();
  const Vec2 onPanel = widgetToScreen(panel);
  touchDownScreen(onPanel);
  frame();
  EXPECT_TRUE(input().ownedByUi(0));
  // The panel reaches 100 pixels from the centre of the screen, so this corner lies well outside
  // it. Ownership is settled when the finger goes down and does not follow its position.
  touchMoveScreen({10, 10});
  frame();
  EXPECT_TRUE(input().ownedByUi(0));
  touchUpScreen({10, 10});
  frame();
  // A new finger at the same free spot is not claimed, so it is the start of the touch that
  // counted for finger 0.
  touchDownScreen({10, 10}, 1);
  frame();
  EXPECT_FALSE(input().ownedByUi(1));
}

TEST_F(UiTest, AButtonClicksOnlyWhenLiftedInsideAndWhileInteractable) {
  auto& object = widget("b", {200, 100}, {0, 0});
  object.addComponent<engine::Image>();
  auto& button = object.addComponent<engine::Button>();
  int clicks = 0;
  button.addAction([&] { ++clicks; });
  // Adds 10 where the first action adds 1, so 11 means that both ran once.
  button.addAction([&] { clicks += 10; });
  const Vec2 centre = widgetToScreen(object);

  touchDownScreen(centre);
  frame();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(scene().ui().currentSelected(), &object);
  // The button is the only widget here, so the last thing painted is its image.
  EXPECT_FLOAT_EQ(lastFrame().ui.back().color.r, button.pressedTint.r) << "pressed look";
  // The button is 200 units wide, which is 50 pixels to either side of its centre, so 400 pixels
  // is far outside.
  touchMoveScreen({centre.x + 400, centre.y});
  frame();
  touchUpScreen({centre.x + 400, centre.y});
  frame();
  EXPECT_EQ(clicks, 0) << "lifted outside";

  tapScreen(centre);
  EXPECT_EQ(clicks, 11) << "both actions, in order";

  button.interactable = false;
  tapScreen(centre);
  EXPECT_EQ(clicks, 11);
}

// One layout and two points, in canvas units from the centre: the first must hit the widget and
// the second must miss it.
struct HitCase {
  const char* name;
  Vec2 anchor, pivot, size, position;
  Vec2 insideCanvas, outsideCanvas;
};

class HitTestTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTest, AnchorsAndPivotPlaceTheRect) {
  const HitCase& c = GetParam();
  auto& w = engine::createWidget(canvas(), "w", c.size, c.position);
  // With both anchors at one point the widget does not stretch with its parent, so size is its
  // real size and position the offset of the pivot from that point.
  w.rect().anchorMin = w.rect().anchorMax = c.anchor;
  w.rect().pivot = c.pivot;
  w.addComponent<engine::Image>();
  EXPECT_EQ(scene().ui().hitTest(c.insideCanvas), &w);
  EXPECT_EQ(scene().ui().hitTest(c.outsideCanvas), nullptr);
}

// The missing points lie close to an edge, so a small error in placement fails. For topRightCorner
// the rect spans x 1080 to 1280 and y 620 to 720, so 1279, 719 hits and 1079, 719 misses. For
// bottomLeftOffset it starts at x -1230, so -1220 hits and -1240 misses. For pivotLeft it runs
// from 0 to 200, so -10 misses.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HitTestTest,
    ::testing::Values(
        HitCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {99, 49}, {101, 0}},
        HitCase{"topRightCorner", {1, 1}, {1, 1}, {200, 100}, {0, 0}, {1279, 719}, {1079, 719}},
        HitCase{"bottomLeftOffset", {0, 0}, {0, 0}, {100, 100}, {50, 50}, {-1280 + 60, -720 + 60}, {-1280 + 40, -720 + 60}},
        HitCase{"pivotLeft", {0.5f, 0.5f}, {0, 0.5f}, {200, 100}, {0, 0}, {150, 0}, {-10, 0}}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(UiTest, TheTopmostCatcherWinsAndTextsDoNotCatch) {
  auto& back = widget("back", {800, 800}, {0, 0});
  back.addComponent<engine::Image>();
  auto& front = widget("front", {200, 200}, {0, 0});
  auto& frontImage = front.addComponent<engine::Image>();
  auto& label = widget("label", {600, 600}, {0, 0});
  // The label is the newest and covers both points tested below, so it would win if texts caught
  // touches.
  label.addComponent<engine::Text>("라벨");
  EXPECT_EQ(scene().ui().hitTest({0, 0}), &front);
  EXPECT_EQ(scene().ui().hitTest({300, 0}), &back);
  frontImage.raycastTarget = false;
  EXPECT_EQ(scene().ui().hitTest({0, 0}), &back);
}

TEST_F(UiTest, ScaledParentsScaleTheRectAndAPopInStartsAtZero) {
  auto& page = widget("page", {1000, 600}, {0, 0});
  auto& ok = widget("ok", {200, 100}, {300, 0}, &page);
  ok.addComponent<engine::Image>();
  // Halving the page also halves the child's offset: ok now lies at x 100 to 200, so 150 hits it
  // and its old centre at 300 does not.
  page.setLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(scene().ui().hitTest({150, 0}), &ok);
  EXPECT_EQ(scene().ui().hitTest({300, 0}), nullptr);

  page.setActive(false);
  engine::popIn(page);
  EXPECT_TRUE(page.activeSelf());
  // The scale is 0 before any frame has run, so the page cannot flash at full size when it is
  // shown.
  EXPECT_EQ(page.localScale().x, 0);
  advance(0.25f);
  // The page was at 0.5 before it popped in; it ends at full size, not at its earlier scale.
  EXPECT_FLOAT_EQ(page.localScale().x, 1);
}

TEST_F(UiTest, TextBreaksAtBrAndNewline) {
  auto& w = widget("t", {400, 100}, {0, 0});
  auto& text = w.addComponent<engine::Text>("첫 줄<br>둘째 줄\n셋째", 50);
  EXPECT_EQ(text.displayText(), "첫 줄\n둘째 줄\n셋째");
  frame();
  // The lookup uses the converted text, so what is painted must have both kinds of break resolved.
  const auto* drawn = lastFrame().findText("첫 줄\n둘째 줄\n셋째");
  ASSERT_NE(drawn, nullptr);
  EXPECT_FLOAT_EQ(drawn->fontSize, 50);
}

TEST_F(UiTest, SliderClampsAndFollowsTheTouch) {
  auto& w = widget("gauge", {1000, 50}, {0, 0});
  auto& slider = w.addComponent<engine::Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> changes;
  slider.addValueChanged([&](float v) { changes.push_back(v); });
  slider.setValue(12);
  EXPECT_EQ(slider.value(), 10);
  slider.setValue(-3);
  EXPECT_EQ(slider.value(), 0);
  // The track runs from -500 to 500, so 250 is 750 of 1000 units along, or 7.5 on a scale of 0 to
  // 10.
  tapScreen(scene().ui().canvasToScreen({250, 0}));  // three quarters along
  EXPECT_EQ(slider.value(), 8);                      // 7.5 rounded
  // Listeners receive the value after clamping and rounding, from setValue as well as from a
  // touch.
  EXPECT_EQ(changes, (std::vector<float>{10, 0, 8}));
  frame();
  ASSERT_GE(lastFrame().ui.size(), 2u);
  // The painted fill follows the rounded value, 8 of 10, and not the touched 0.75.
  EXPECT_FLOAT_EQ(lastFrame().ui[1].fill, 0.8f);
}

TEST_F(UiTest, AScrollListDragsItsContentWithinBoundsAndTakesOverAButtonDrag) {
  auto& view = widget("view", {400, 400}, {0, 0});
  view.addComponent<engine::Image>();
  auto& list = view.addComponent<engine::ScrollList>();
  auto& content = widget("content", {400, 1000}, {0, -300}, &view);  // top edges meet
  list.content = &content;
  auto& item = widget("item", {300, 100}, {0, 400}, &content);
  item.addComponent<engine::Image>();
  int clicks = 0;
  item.addComponent<engine::Button>().addAction([&] { ++clicks; });
  frame();
  // The content is 1000 units tall and the view 400, which leaves 600 to scroll.
  EXPECT_FLOAT_EQ(list.maxOffset(), 600);

  const Vec2 start = widgetToScreen(item);
  const float pixelsPerUnit = 1280.0f / 2560.0f;
  touchDownScreen(start);
  frame();
  // The finger goes down on the button and is then dragged, so the list has to take the touch over
  // and the later lift must not click.
  touchMoveScreen({start.x, start.y + 100 * pixelsPerUnit});
  frame();
  touchMoveScreen({start.x, start.y + 5000 * pixelsPerUnit});
  frame();
  touchUpScreen({start.x, start.y + 5000 * pixelsPerUnit});
  frame();
  EXPECT_EQ(clicks, 0) << "a drag is not a click";
  EXPECT_FLOAT_EQ(list.scrollOffset(), 600) << "clamped at the end";
  // The content began at -300 and rose by the full 600.
  EXPECT_FLOAT_EQ(content.localPosition().y, 300);

  // Items outside the view are clipped and cannot be hit there.
  const auto& drawn = lastFrame().ui;
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(drawn.back().clipped);
  // The clip is as high as the view, not as the content.
  EXPECT_FLOAT_EQ(drawn.back().clip.h, 400);
  EXPECT_EQ(scene().ui().hitTest({0, 1000}), nullptr);
}

TEST_F(UiTest, TheSpotlightCoverCatchesOutsideItsHoleOnly) {
  auto& hole = widget("hole", {200, 200}, {400, 0});
  hole.addComponent<engine::SpotlightCover>();
  auto& under = widget("under", {2560, 1440}, {0, 0});
  under.addComponent<engine::Image>();
  hole.setSiblingIndex(1);  // paint the cover above
  ASSERT_NE(scene().ui().hitTest({400, 0}), nullptr);
  // Inside the hole the cover lets the touch through to the widget painted below it.
  EXPECT_EQ(scene().ui().hitTest({400, 0})->name(), "under");
  // The widget's own rect spans only x 300 to 500, yet the cover catches here at 0: its rect is
  // the gap, and it catches around it.
  EXPECT_EQ(scene().ui().hitTest({0, 0}), &hole);
  // The tween takes 0.2 s and the advance below 0.3 s, so the hole is fully closed when it is
  // tested.
  engine::tweenSize(hole, {0, 0}, 0.2f);
  advance(0.3f);
  EXPECT_EQ(scene().ui().hitTest({400, 0}), &hole) << "a closed hole covers everything";
  const auto& drawn = lastFrame().ui;
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().kind, engine::UiDraw::Kind::Cover);
  EXPECT_FLOAT_EQ(drawn.back().hole.w, 0);
}

TEST_F(UiTest, CanvasAndScreenMapThroughTheLetterbox) {
  backend().setScreenSize(1000, 1000);  // 16:9 view of 1000 × 562.5 centred vertically
  const Vec2 centre = scene().ui().canvasToScreen({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 500);
  EXPECT_FLOAT_EQ(centre.y, 500);
  const Vec2 corner = scene().ui().canvasToScreen({1280, 720});
  EXPECT_FLOAT_EQ(corner.x, 1000);
  // The scale is 1000 / 2560, so the 1440 units of height take 562.5 pixels and leave bars of
  // 218.75 above and below. The top edge is at 781.25, as screen y grows upwards here.
  EXPECT_FLOAT_EQ(corner.y, 500 + 562.5f / 2);
  // Mapping the corner back must undo both the scale and the bar's offset.
  const Vec2 back = scene().ui().screenToCanvas(corner);
  EXPECT_FLOAT_EQ(back.x, 1280);
  EXPECT_FLOAT_EQ(back.y, 720);
}

}  // namespace

// Entrance effects replay from their start values every time their element is shown, even when
// the last entrance had not finished; the spin turns a full circle again and again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/engine.hpp"
#include "fx/bigger_ui_effect.hpp"
#include "fx/fade_out_ui_effect.hpp"
#include "fx/rotate_ui_effect.hpp"
#include "fx/up_ui_effect.hpp"
#include "support/engine_fixture.hpp"

namespace {

constexpr float kHomeY = 200;
constexpr float kOffset = 80;
constexpr float kGoal = 0.5f;

class UiEffects : public testsupport::EngineFixture {
 protected:
  UiEffects() { makeScene(); }

  // Gives the element an Image, which the fade needs as something to change; the test of a
  // words-only element builds its own widget for that reason.
  engine::GameObject& element(engine::Vec2 at = {0, kHomeY}) {
    engine::GameObject& widget = engine::createWidget(canvas(), "element", {300, 100}, at);
    widget.addComponent<engine::Image>();
    return widget;
  }
};

// One entrance: how to add it, the value it shows, where it starts and where it ends.
struct Entrance {
  // The name also becomes the suffix of the generated test, so it has to be unique and made of
  // letters, digits or underscores.
  std::string what;
  std::function<void(engine::GameObject&)> attach;
  std::function<float(const engine::GameObject&)> read;
  float startValue, endValue, seconds;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of the
// raw bytes of the struct.
void PrintTo(const Entrance& e, std::ostream* out) { *out << e.what; }

// Lets one test body drive three different effects: each entry hides the effect's type and the
// property it changes behind functions. The rise starts at 200 - 80 = 120 and ends at 200.
std::vector<Entrance> entrances() {
  return {
      {"pop",
       [](engine::GameObject& o) { o.addComponent<game::BiggerUIEffect>(); },
       [](const engine::GameObject& o) { return o.localScale().x; }, 0, 1,
       game::BiggerUIEffect::kSeconds},
      {"fade",
       [](engine::GameObject& o) { o.addComponent<game::FadeOutUIEffect>().goalTime = kGoal; },
       [](const engine::GameObject& o) { return o.getComponent<engine::Image>()->color.a; }, 1, 0,
       kGoal},
      {"rise",
       [](engine::GameObject& o) {
         auto& up = o.addComponent<game::UpUIEffect>();
         up.startPosOffset = kOffset;
         up.goalTime = kGoal;
       },
       [](const engine::GameObject& o) { return o.localPosition().y; }, kHomeY - kOffset, kHomeY,
       kGoal},
  };
}

class EntranceReplay : public UiEffects, public ::testing::WithParamInterface<Entrance> {};

TEST_P(EntranceReplay, RunsFromItsStartEachTimeTheElementIsShown) {
  const Entrance& e = GetParam();
  engine::GameObject& widget = element();
  // The element is hidden before the effect is attached, so its settings are complete by the time
  // it is first shown.
  widget.setActive(false);
  e.attach(widget);

  for (int show = 0; show < 3; ++show) {
    widget.setActive(true);
    // Read before a frame has passed: the start value must be set at the moment of showing, or the
    // element would appear for a frame in its old state.
    EXPECT_FLOAT_EQ(e.read(widget), e.startValue) << "show " << show << ": starts from the start";
    frame();
    // Stops at about 40 percent of the entrance, so the two checks below can tell a running effect
    // from one that stands still or has jumped to its end.
    advance(e.seconds * 0.4f);
    const float midway = e.read(widget);
    EXPECT_GT(std::fabs(midway - e.startValue), 0.01f) << "show " << show << ": it moves";
    EXPECT_GT(std::fabs(midway - e.endValue), 0.01f) << "show " << show << ": not yet at the end";
    widget.setActive(false);  // hidden before the entrance has finished
  }
  widget.setActive(true);
  EXPECT_FLOAT_EQ(e.read(widget), e.startValue);
  advance(e.seconds + 0.2f);
  EXPECT_NEAR(e.read(widget), e.endValue, 1e-4f) << "a full entrance ends at the end value";
}

INSTANTIATE_TEST_SUITE_P(Effects, EntranceReplay, ::testing::ValuesIn(entrances()),
                         [](const ::testing::TestParamInfo<Entrance>& param) { return param.param.what; });

TEST_F(UiEffects, AFadeKeepsTheColourAndOnlyChangesOpacity) {
  engine::GameObject& widget = element();
  widget.setActive(false);
  auto& image = *widget.getComponent<engine::Image>();
  // The three colour channels have different values, so a fade that wrote a wrong channel or reset
  // the colour to white would be noticed.
  image.color = {0.2f, 0.6f, 0.4f, 0.3f};
  widget.addComponent<game::FadeOutUIEffect>().goalTime = kGoal;
  widget.setActive(true);
  advance(kGoal / 2);
  EXPECT_FLOAT_EQ(image.color.r, 0.2f);
  EXPECT_FLOAT_EQ(image.color.g, 0.6f);
  EXPECT_FLOAT_EQ(image.color.b, 0.4f);
  EXPECT_GT(image.color.a, 0.0f);
  EXPECT_LT(image.color.a, 1.0f);
}

TEST_F(UiEffects, AFadeOnAWordsOnlyElementFadesItsText) {
  engine::GameObject& widget = engine::createWidget(canvas(), "line", {300, 100});
  widget.setActive(false);
  auto& text = widget.addComponent<engine::Text>("보상을 받았어요!");
  widget.addComponent<game::FadeOutUIEffect>().goalTime = kGoal;
  widget.setActive(true);
  EXPECT_FLOAT_EQ(text.color.a, 1);
  advance(kGoal + 0.1f);
  EXPECT_NEAR(text.color.a, 0, 1e-4f);
}

TEST_F(UiEffects, ARiseShownAgainMidwayStillSettlesAtItsOwnPlace) {
  engine::GameObject& widget = element({40, kHomeY});
  widget.setActive(false);
  auto& up = widget.addComponent<game::UpUIEffect>();
  up.startPosOffset = kOffset;
  up.goalTime = kGoal;
  // Each round leaves the element part of the way between 120 and 200. A rise that took the
  // current height as its home would settle lower after every interruption, while one that
  // remembers the first height ends at 200.
  for (int show = 0; show < 5; ++show) {
    widget.setActive(true);
    frame();
    advance(kGoal * 0.3f);
    widget.setActive(false);
  }
  widget.setActive(true);
  advance(kGoal + 0.2f);
  EXPECT_FLOAT_EQ(widget.localPosition().y, kHomeY);
  EXPECT_FLOAT_EQ(widget.localPosition().x, 40) << "only the height moves";
  // Reading an empty optional is undefined, so the test stops here if no home height was stored.
  ASSERT_TRUE(up.homeHeight().has_value());
  EXPECT_FLOAT_EQ(*up.homeHeight(), kHomeY);
}

TEST_F(UiEffects, ThePopRunsWhenTheElementsPageIsShownNotOnlyTheElement) {
  engine::GameObject& page = engine::createWidget(canvas(), "page", {800, 600});
  engine::GameObject& badge = engine::createWidget(page, "badge", {100, 100});
  badge.addComponent<game::BiggerUIEffect>();
  // Only the parent is switched, while the badge's own active flag stays on. The pop must
  // therefore react to the badge becoming visible in the hierarchy.
  page.setActive(false);
  advance(0.5f);
  page.setActive(true);
  EXPECT_FLOAT_EQ(badge.localScale().x, 0);
  advance(0.3f);
  EXPECT_FLOAT_EQ(badge.localScale().x, 1);
}

TEST_F(UiEffects, TheSpinTurnsTheFullCircleAndStartsEachTurnAgain) {
  engine::GameObject& shine = element();
  shine.addComponent<game::RotateUIEffect>();
  frame();  // first shown: the spin begins
  float highest = 0;
  float previous = 0;
  int restarts = 0;
  // 360 frames of a sixtieth of a second are six seconds. Turns of 2.5 seconds end at 2.5 and 5.0,
  // so the angle falls back twice and the third turn is left unfinished.
  for (int i = 0; i < 60 * 6; ++i) {
    frame();
    const float z = shine.localEulerAngles().z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 360.0f);
    // A fall of more than one degree counts as a new turn; the margin keeps small rounding
    // differences from being counted.
    if (z + 1 < previous) ++restarts;
    highest = std::max(highest, z);
    previous = z;
  }
  EXPECT_GT(highest, 350.0f) << "the long way round, not the shortest (which is no turn at all)";
  EXPECT_EQ(restarts, 2) << "six seconds hold two whole turns of 2.5 s";
}

TEST_F(UiEffects, TheSpinKeepsTurningWhileItsElementIsShownAgain) {
  engine::GameObject& shine = element();
  shine.addComponent<game::RotateUIEffect>();
  advance(0.5f);
  shine.setActive(false);
  shine.setActive(true);
  const float before = shine.localEulerAngles().z;
  advance(0.5f);
  EXPECT_NE(shine.localEulerAngles().z, before);
  // The spin is the only tween in this scene, so a count of one shows both that it still runs and
  // that showing the element did not stack another on it.
  EXPECT_EQ(scene().tweens().activeCount(), 1u) << "showing it again does not add a second spin";
}

}  // namespace

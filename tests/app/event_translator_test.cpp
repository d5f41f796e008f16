/*
 * Feeds hand-made SDL events to the translator and compares the touches, pinches and life-cycle
 * events that come out, with no window open. Small helpers build the events, and feed() runs a
 * list of them through the fixture's translator. That translator remembers held buttons, fingers
 * and pauses, so the order of events within a test matters. SDL measures y from the top and the
 * game from the bottom, so most expected heights are 720 minus the input.
 */
#include "engine/sdl/sdl_event_translator.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  // Claims a held left button in every motion, even when no press was sent, so the tests show that
  // the translator goes by the presses it has seen.
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}

// Finger positions are fractions of the window, from 0 to 1, and not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event key(SDL_Scancode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  return e;
}

SDL_Event wheel(float notches, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = notches;
  // Cuts the fraction off, so half a notch is 0 here and shows only in preciseY.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  e.wheel.direction = direction;
  return e;
}

class Translator : public testing::Test {
 protected:
  void SetUp() override {
    // SDL keeps the modifier keys globally. They are cleared before and after each test so that a
    // held Ctrl does not reach the next one.
    SDL_SetModState(KMOD_NONE);
    // Window size first, then drawable size; with both equal a mouse pixel is one drawable pixel.
    translator.setSizes(1280, 720, 1280, 720);
  }
  void TearDown() override { SDL_SetModState(KMOD_NONE); }
  // The translator is kept between calls, so a press in one call is still held in the next.
  std::vector<InputEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) translator.translate(e, out);
    return out;
  }
  SdlEventTranslator translator;
};

TEST_F(Translator, LeftMouseButtonIsTouchZeroWithYUp) {
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), mouseMotion(110, 30),
                         mouseButton(SDL_MOUSEBUTTONUP, 120, 40)});
  ASSERT_EQ(out.size(), 3u);
  const Kind kinds[] = {Kind::TouchDown, Kind::TouchMove, Kind::TouchUp};
  const float xs[] = {100, 110, 120}, ys[] = {700, 690, 680};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(out[i].kind, kinds[i]) << i;
    EXPECT_EQ(out[i].finger, 0) << i;
    EXPECT_FLOAT_EQ(out[i].x, xs[i]) << i;
    EXPECT_FLOAT_EQ(out[i].y, ys[i]) << i;
  }
}

// Four events that must give nothing: a right press, a move with no left press before it, and a
// press and a move made from a touch, which would otherwise count the same finger twice.
TEST_F(Translator, IgnoresOtherButtonsMotionWithoutAPressAndTouchMadeMouseEvents) {
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), mouseMotion(6, 6),
                         mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                         mouseMotion(7, 7, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(out.empty());
}

TEST_F(Translator, HighDensityScreensScaleMouseToDrawablePixels) {
  // The drawable is twice the window, so (100, 60) becomes 200 across and 120 from the top, which
  // is 600 from the bottom.
  translator.setSizes(640, 360, 1280, 720);
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0].x, 200);
  EXPECT_FLOAT_EQ(out[0].y, 720 - 120);
}

// SDL's own ids can be large numbers, so they are mapped to small ones: 501 gets 0 and 777 gets 1.
// When 501 lifts, 777 keeps its 1, and the next finger takes the free 0. Positions scale with the
// drawable: 0.25 of 1280 is 320.
TEST_F(Translator, FingersGetTheLowestFreeIdAndKeepIt) {
  const auto out = feed({finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f),
                         finger(SDL_FINGERUP, 501, 0.25f, 0.5f), finger(SDL_FINGERMOTION, 777, 1.0f, 0.0f),
                         finger(SDL_FINGERDOWN, 900, 0, 1)});
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].kind, Kind::TouchDown);
  EXPECT_EQ(out[0].finger, 0);
  EXPECT_FLOAT_EQ(out[0].x, 320);
  EXPECT_FLOAT_EQ(out[0].y, 360);
  EXPECT_EQ(out[1].finger, 1);
  EXPECT_FLOAT_EQ(out[1].y, 540);  // 0.25 from the top
  EXPECT_EQ(out[2].kind, Kind::TouchUp);
  EXPECT_EQ(out[2].finger, 0);
  EXPECT_EQ(out[3].kind, Kind::TouchMove);
  EXPECT_EQ(out[3].finger, 1);
  EXPECT_FLOAT_EQ(out[3].x, 1280);
  EXPECT_FLOAT_EQ(out[3].y, 720);
  EXPECT_EQ(out[4].finger, 0);  // the freed id comes back
  EXPECT_FLOAT_EQ(out[4].y, 0);
}

TEST_F(Translator, WheelPinchesAroundThePointer) {
  struct Case {
    float notches;
    Uint32 direction;
    float factor;
  };
  // The factor is 1.1 to the power of the notches, so two notches give 1.21 and half a notch the
  // square root of 1.1. A flipped wheel turns the sign round.
  const Case cases[] = {{1, SDL_MOUSEWHEEL_NORMAL, 1.1f},
                        {-1, SDL_MOUSEWHEEL_NORMAL, 1 / 1.1f},
                        {2, SDL_MOUSEWHEEL_NORMAL, 1.21f},
                        {1, SDL_MOUSEWHEEL_FLIPPED, 1 / 1.1f},
                        {0.5f, SDL_MOUSEWHEEL_NORMAL, std::sqrt(1.1f)}};
  for (const Case& c : cases) {
    const auto out = feed({wheel(c.notches, 300, 100, c.direction)});
    ASSERT_EQ(out.size(), 1u) << c.notches;
    EXPECT_EQ(out[0].kind, Kind::Pinch);
    EXPECT_NEAR(out[0].factor, c.factor, 1e-5) << c.notches;
    EXPECT_FLOAT_EQ(out[0].x, 300);
    EXPECT_FLOAT_EQ(out[0].y, 620);
  }
  // A wheel event without vertical movement must not become a pinch with a factor of 1.
  EXPECT_TRUE(feed({wheel(0, 1, 1)}).empty());
}

TEST_F(Translator, CtrlDragPinchesInsteadOfTouching) {
  // The events carry no modifier keys, so Ctrl is set in SDL's own state.
  SDL_SetModState(KMOD_LCTRL);
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 400, 400), mouseMotion(420, 200),
                         mouseMotion(420, 400), mouseButton(SDL_MOUSEBUTTONUP, 420, 400)});
  // Four events give two pinches: the press only fixes the centre and the lift ends the drag. Each
  // factor is measured from the previous position, so 200 px up and 200 px down give 2 and 0.5,
  // which cancel out. The 20 px to the side change nothing.
  ASSERT_EQ(out.size(), 2u);
  for (const InputEvent& e : out) {
    EXPECT_EQ(e.kind, Kind::Pinch);
    EXPECT_FLOAT_EQ(e.x, 400);  // around the point pressed
    EXPECT_FLOAT_EQ(e.y, 320);
  }
  EXPECT_NEAR(out[0].factor, 2.0f, 1e-5);  // 200 px up doubles the distance
  EXPECT_NEAR(out[1].factor, 0.5f, 1e-5);
  // After the lift the mouse is a finger again.
  SDL_SetModState(KMOD_NONE);
  const auto later = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)});
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].kind, Kind::TouchDown);
}

TEST_F(Translator, LifeCycle) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Kind> expected;
  };
  // Minimising and going to the background share one pause, so a second reason adds none and a
  // restore without a pause is silent. Closing the window and the quit that SDL sends after it
  // also count once.
  const Case cases[] = {
      {"minimise and restore", {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
       {Kind::Pause, Kind::Resume}},
      {"background on a phone", {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)},
       {Kind::Pause, Kind::Resume}},
      {"one pause for two reasons", {plain(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
       {Kind::Pause}},
      {"restoring a window that never paused", {windowEvent(SDL_WINDOWEVENT_RESTORED)}, {}},
      {"closing the window, then SDL's quit", {windowEvent(SDL_WINDOWEVENT_CLOSE), plain(SDL_QUIT)}, {Kind::Quit}},
      {"quit", {plain(SDL_QUIT)}, {Kind::Quit}},
      {"the back key", {key(SDL_SCANCODE_AC_BACK)}, {Kind::BackKey}},
      {"escape is not the back key", {key(SDL_SCANCODE_ESCAPE)}, {}},
  };
  for (const Case& c : cases) {
    // Each case needs its own translator, since a pause or quit remembered from the case before
    // would swallow events.
    SdlEventTranslator fresh;
    fresh.setSizes(1280, 720, 1280, 720);
    std::vector<InputEvent> out;
    for (const SDL_Event& e : c.events) fresh.translate(e, out);
    std::vector<Kind> kinds;
    for (const InputEvent& e : out) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, c.expected) << c.name;
  }
}

// The mouse holds id 0, so the finger gets 1. Both are cancelled at their last position before the
// pause is reported, so no touch stays held while the game sleeps. The button's later release
// gives nothing, as its touch has already ended: four events in, five out.
TEST_F(Translator, PausingCancelsHeldTouches) {
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
                         windowEvent(SDL_WINDOWEVENT_MINIMIZED), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[2].kind, Kind::TouchCancel);
  EXPECT_EQ(out[2].finger, 0);
  EXPECT_FLOAT_EQ(out[2].y, 710);
  EXPECT_EQ(out[3].kind, Kind::TouchCancel);
  EXPECT_EQ(out[3].finger, 1);
  EXPECT_EQ(out[4].kind, Kind::Pause);
}

}  // namespace
}  // namespace engine

/*
 * Checks that an input script's text turns into the right touch, pinch and app events in the right
 * frames. Tests parse a script, give the commands to a ScriptPlayer and call beginFrame once per
 * frame, then compare the events by frame index. Two helpers do most of the stepping: one also
 * collects due screenshots, the other installs a lookup for object names and leaves the player
 * with the caller, so its final state can be checked. Window points in a script count y down from
 * the top, while events count it up from the bottom.
 */
#include "app/script_player.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace app {
namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

// Frame i starts at i tenths of a second, so the frame indices in the tests can be read as tenths.
constexpr double kDt = 0.1;

// What one beginFrame call produced. Its position in the returned vector is the frame number;
// playNamed leaves the screenshots empty.
struct Frame {
  double time = 0;
  std::vector<InputEvent> events;
  std::vector<std::string> screenshots;
};

// Runs `frames` frames of kDt and records what each frame received.
std::vector<Frame> play(const char* script, int frames, ScriptView view = {1280, 720, {}}) {
  const ScriptParse parsed = parseInputScript(script);
  // ASSERT cannot be used here, since it returns without a value from a function that must return
  // one. After a parse error the run goes on with whatever commands there are.
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  ScriptPlayer player(parsed.commands);
  std::vector<Frame> out;
  for (int i = 0; i < frames; ++i) {
    Frame frame;
    // Sums of frame times, as the game clock keeps them.
    frame.time = static_cast<double>(i) * kDt;
    player.beginFrame(frame.time, view, frame.events);
    // Copied before the clearing, so each frame holds just the names that came due in it.
    frame.screenshots = player.dueScreenshots();
    player.clearDueScreenshots();
    out.push_back(std::move(frame));
  }
  return out;
}

// Gives the index of the earliest frame holding an event of that kind, or -1 if there is none,
// which can never equal an expected frame.
int firstFrameWith(const std::vector<Frame>& frames, Kind kind) {
  for (size_t i = 0; i < frames.size(); ++i) {
    for (const InputEvent& e : frames[i].events)
      if (e.kind == kind) return static_cast<int>(i);
  }
  return -1;
}

TEST(ScriptPlayer, TapIsDownThenUpInTheNextFrameWithYFlipped) {
  // Four frames leave room after the lift to see that nothing more follows.
  const auto frames = play("tap 100 20", 4);
  ASSERT_EQ(frames[0].events.size(), 1u);
  EXPECT_EQ(frames[0].events[0].kind, Kind::TouchDown);
  EXPECT_EQ(frames[0].events[0].finger, 0);
  EXPECT_FLOAT_EQ(frames[0].events[0].x, 100);
  EXPECT_FLOAT_EQ(frames[0].events[0].y, 700);  // 720 - 20: the script's origin is top-left
  ASSERT_EQ(frames[1].events.size(), 1u);
  EXPECT_EQ(frames[1].events[0].kind, Kind::TouchUp);
  EXPECT_FLOAT_EQ(frames[1].events[0].y, 700);
  EXPECT_TRUE(frames[2].events.empty());
}

TEST(ScriptPlayer, WaitHoldsTheNextCommandUntilItsGameTime) {
  // Frames start at 0.0, 0.1, 0.2 …; the tap may start no earlier than 0.5 s.
  const auto frames = play("wait 0.5\ntap 1 1\nwait 0.3\ntap 2 2", 14);
  EXPECT_EQ(firstFrameWith(frames, Kind::TouchDown), 5);
  // The second wait starts in the frame after the lift (frame 7) and ends at 1.0 s.
  int secondDown = -1;
  // The search starts at frame 6 to skip the first tap, which goes down in frame 5.
  for (size_t i = 6; i < frames.size(); ++i)
    for (const InputEvent& e : frames[i].events)
      if (e.kind == Kind::TouchDown && secondDown < 0) secondDown = static_cast<int>(i);
  // The lift is in frame 6, so the wait runs from 0.7 s to 1.0 s. Counted from the lift itself it
  // would end at 0.9 s and the tap would land in frame 9.
  EXPECT_EQ(secondDown, 10);
}

// A drag of 0.4 s at 0.1 s a frame gives the press in frame 0, four moves of a quarter of the way
// each, and the lift in a frame of its own after the move that reaches the end.
TEST(ScriptPlayer, DragMovesEvenlyAndLiftsAtTheEnd) {
  const auto frames = play("drag 0 0 100 200 0.4", 8);
  ASSERT_EQ(frames[0].events.size(), 1u);
  EXPECT_EQ(frames[0].events[0].kind, Kind::TouchDown);
  EXPECT_FLOAT_EQ(frames[0].events[0].y, 720);
  const float expectedX[] = {25, 50, 75, 100};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(frames[static_cast<size_t>(i + 1)].events.size(), 1u) << i;
    const InputEvent& move = frames[static_cast<size_t>(i + 1)].events[0];
    EXPECT_EQ(move.kind, Kind::TouchMove);
    EXPECT_NEAR(move.x, expectedX[i], 1e-3) << i;
    // The script's y grows twice as fast as x and is flipped, so the moves pass 670, 620, 570 and
    // 520.
    EXPECT_NEAR(move.y, 720 - expectedX[i] * 2, 1e-3) << i;
  }
  ASSERT_EQ(frames[5].events.size(), 1u);
  EXPECT_EQ(frames[5].events[0].kind, Kind::TouchUp);
  EXPECT_FLOAT_EQ(frames[5].events[0].x, 100);
  EXPECT_FLOAT_EQ(frames[5].events[0].y, 520);
  EXPECT_TRUE(frames[6].events.empty());
}

// A pinch is spread over frames as factors that multiply, not add: however many events it takes,
// their product must equal the script's factor. The factors above and below 1 cover both
// directions, and a duration of 0 must still give at least one event.
TEST(ScriptPlayer, PinchFactorsMultiplyToTheWholeAroundTheCentre) {
  for (const char* script : {"pinch 2 0.5", "pinch 0.25 0.3", "pinch 3 0"}) {
    const auto frames = play(script, 10);
    double product = 1;
    int pinches = 0;
    for (const Frame& frame : frames) {
      for (const InputEvent& e : frame.events) {
        ASSERT_EQ(e.kind, Kind::Pinch) << script;
        EXPECT_FLOAT_EQ(e.x, 640) << script;
        EXPECT_FLOAT_EQ(e.y, 360) << script;
        product *= e.factor;
        ++pinches;
      }
    }
    // The expected factor is read from the parsed command, so the list of scripts needs no second
    // column of results.
    const ScriptParse parsed = parseInputScript(script);
    EXPECT_NEAR(product, parsed.commands[0].factor, 1e-4) << script;
    EXPECT_GE(pinches, 1) << script;
  }
}

// The camera's size is half the height of the view in world units, so the scale is the view's
// height in pixels divided by twice the size: 720 / 10 = 72 px per unit, or 144 at size 2.5. In
// the 4:3 case it is 576 / 10 = 57.6, so a point 5 units below the centre lies 288 px under the
// middle at 384, which is y = 96, the top edge of the lower bar.
TEST(ScriptPlayer, TapWorldFollowsTheCamera) {
  struct Case {
    engine::CameraView camera;
    int width, height;
    float worldX, worldY;
    float expectX, expectY;  // y-up pixels
  };
  const Case cases[] = {
      {{0, 0, 5, {}}, 1280, 720, 0, 0, 640, 360},
      {{2, 1, 5, {}}, 1280, 720, 3, 1, 640 + 72, 360},  // 720 px / 10 units
      {{0, 0, 2.5f, {}}, 1280, 720, 0, 1, 640, 360 + 144},
      // 4:3 window: the 16:9 view is 1024 x 576 with bars of 96 px above and below.
      {{0, 0, 5, {}}, 1024, 768, 0, -5, 512, 96},
  };
  for (const Case& c : cases) {
    const std::string script = "tapworld " + std::to_string(c.worldX) + " " + std::to_string(c.worldY);
    const auto frames = play(script.c_str(), 2, {c.width, c.height, c.camera});
    // Stops the test before the indexing below would read an empty vector.
    ASSERT_EQ(frames[0].events.size(), 1u);
    EXPECT_NEAR(frames[0].events[0].x, c.expectX, 1e-3) << script;
    EXPECT_NEAR(frames[0].events[0].y, c.expectY, 1e-3) << script;
    EXPECT_EQ(frames[1].events[0].kind, Kind::TouchUp);
  }
}

// Commands that take no time all run in the frame in which the wait ends, here frame 2, in script
// order. Screenshots come out as names in a separate list, which is why six lines give just three
// events.
TEST(ScriptPlayer, InstantCommandsShareTheFrame) {
  const auto frames = play("wait 0.2\nscreenshot a.png\npause\nresume\nscreenshot b.png\nquit", 5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(frames[static_cast<size_t>(i)].events.empty());
    EXPECT_TRUE(frames[static_cast<size_t>(i)].screenshots.empty());
  }
  const Frame& due = frames[2];
  ASSERT_EQ(due.events.size(), 3u);
  EXPECT_EQ(due.events[0].kind, Kind::Pause);
  EXPECT_EQ(due.events[1].kind, Kind::Resume);
  EXPECT_EQ(due.events[2].kind, Kind::Quit);
  EXPECT_EQ(due.screenshots, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(frames[3].events.empty());
}

// Plays `script` with a lookup that knows the given names, for `frames` frames of kDt.
std::vector<Frame> playNamed(const char* script, int frames, const std::map<std::string, engine::Vec2>& known,
                             ScriptPlayer& player, std::vector<std::string>* asked = nullptr) {
  const ScriptParse parsed = parseInputScript(script);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  // The caller's player is replaced as a whole, so the lookup is set after this, not before.
  player = ScriptPlayer(parsed.commands);
  // The names are captured by value because the player outlives this call. The list behind asked
  // is held by pointer, so it must live as long as the player may still look up names.
  player.setNameLookup([known, asked](std::string_view name) -> std::optional<engine::Vec2> {
    if (asked) asked->emplace_back(name);
    const auto found = known.find(std::string(name));
    if (found == known.end()) return std::nullopt;
    return found->second;
  });
  std::vector<Frame> out;
  for (int i = 0; i < frames; ++i) {
    Frame frame;
    frame.time = static_cast<double>(i) * kDt;
    player.beginFrame(frame.time, {1280, 720, {}}, frame.events);
    out.push_back(std::move(frame));
  }
  return out;
}

// The position is looked up when the press happens and kept for the lift one frame later, so an
// object that moves in between does not shift the lift.
TEST(ScriptPlayer, TapNameTouchesWhereTheLookupSaysWhenItsLineRuns) {
  ScriptPlayer player;
  std::vector<std::string> asked;
  // The lookup already speaks touch pixels (origin bottom-left): no flip on top.
  const auto frames = playNamed("wait 0.2\ntapname ok button", 5, {{"ok button", {100, 650}}}, player, &asked);
  ASSERT_EQ(frames[2].events.size(), 1u);
  EXPECT_EQ(frames[2].events[0].kind, Kind::TouchDown);
  EXPECT_FLOAT_EQ(frames[2].events[0].x, 100);
  EXPECT_FLOAT_EQ(frames[2].events[0].y, 650);
  ASSERT_EQ(frames[3].events.size(), 1u);
  EXPECT_EQ(frames[3].events[0].kind, Kind::TouchUp);
  EXPECT_FLOAT_EQ(frames[3].events[0].y, 650);
  EXPECT_EQ(asked, (std::vector<std::string>{"ok button"}));  // asked once
  EXPECT_TRUE(player.finished());
  EXPECT_FALSE(player.failed());
}

// The two ends use different origins: the object's point comes from the lookup in touch pixels and
// stays at y = 100, while the script's 120 is flipped to 600. Half of the 0.2 s later the finger
// is at (200, 350), and it lifts in frame 3.
TEST(ScriptPlayer, DragNameGoesFromTheObjectToTheWindowPoint) {
  ScriptPlayer player;
  const auto frames = playNamed("dragname crate 300 120 0.2", 5, {{"crate", {100, 100}}}, player);
  ASSERT_EQ(frames[0].events.size(), 1u);
  EXPECT_EQ(frames[0].events[0].kind, Kind::TouchDown);
  EXPECT_FLOAT_EQ(frames[0].events[0].x, 100);
  EXPECT_FLOAT_EQ(frames[0].events[0].y, 100);
  EXPECT_EQ(frames[1].events[0].kind, Kind::TouchMove);
  EXPECT_NEAR(frames[1].events[0].x, 200, 0.01);
  EXPECT_NEAR(frames[1].events[0].y, 350, 0.01);  // halfway to 720 - 120
  EXPECT_EQ(frames[3].events[0].kind, Kind::TouchUp);
  EXPECT_FLOAT_EQ(frames[3].events[0].x, 300);
  EXPECT_FLOAT_EQ(frames[3].events[0].y, 600);
}

TEST(ScriptPlayer, NameThatCannotBeTouchedStopsTheScript) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"tap 1 1\ntapname gone\ntap 2 2", "line 2: no active object named gone"},
      {"dragname gone 1 1 0", "line 1: no active object named gone"},
      // Outside the window, and on the bars of a 16:9 view inside a wider one.
      {"tapname left", "line 1: the object named left is outside the view"},
      {"tapname high", "line 1: the object named high is outside the view"},
      {"dragname high 1 1 0", "line 1: the object named high is outside the view"},
  };
  for (const Case& c : cases) {
    ScriptPlayer player;
    const auto frames = playNamed(c.script, 6, {{"left", {-3, 300}}, {"high", {640, 721}}}, player);
    EXPECT_TRUE(player.failed()) << c.script;
    // A failed player also counts as finished, so a loop that waits for the end does not hang on
    // an error.
    EXPECT_TRUE(player.finished()) << c.script;
    EXPECT_EQ(player.error(), c.error);
    // Only the tap after the failing line has x = 2, so that value would show that the script had
    // gone on.
    for (const Frame& frame : frames)
      for (const InputEvent& e : frame.events) EXPECT_NE(e.x, 2) << c.script << ": a later line ran";
  }
  // Without any lookup every name is missing.
  ScriptPlayer alone(parseInputScript("tapname ok").commands);
  std::vector<InputEvent> events;
  alone.beginFrame(0, {1280, 720, {}}, events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(alone.error(), "line 1: no active object named ok");
}

// A tap takes two frames, so the player is still busy after the press and finished within the call
// that delivers the lift, without needing another frame.
TEST(ScriptPlayer, FinishesAfterTheLastCommand) {
  const ScriptParse parsed = parseInputScript("tap 1 1");
  ScriptPlayer player(parsed.commands);
  std::vector<InputEvent> events;
  EXPECT_FALSE(player.finished());
  player.beginFrame(0, {100, 100, {}}, events);
  EXPECT_FALSE(player.finished());
  player.beginFrame(0.1, {100, 100, {}}, events);
  EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace app

/*
 * Runs a list of script commands as a small state machine that turns game time into input events.
 * In each frame commands run in order until one has to wait for a later frame; the step, start
 * time and finger positions carry an unfinished gesture over to the next call. Finishing a command
 * resets the step, so the next one takes its own start time. A named object that cannot be touched
 * sets the error text, which counts as finished and halts the script.
 */
#include "app/script_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/view_transform.hpp"
#include "engine/view/camera.hpp"

namespace app {

namespace {

using engine::InputEvent;
using Kind = ScriptCommand::Kind;

// Game times are sums of frame times; a whisker of rounding must not cost a whole frame.
constexpr double kTimeSlack = 1e-6;

InputEvent event(InputEvent::Kind kind, float x = 0, float y = 0, float factor = 1) {
  InputEvent made;
  made.kind = kind;
  made.finger = 0;
  made.x = x;
  made.y = y;
  made.factor = factor;
  return made;
}

// The share of a timed command that is done, from 0 to 1: begun at 10 with 2 seconds to run, it
// gives 0.25 at 10.5. A duration of zero or less is complete at once, which also avoids the
// division.
float progress(double now, double startedAt, float seconds) {
  if (seconds <= 0) return 1;
  return static_cast<float>(std::clamp((now - startedAt + kTimeSlack) / seconds, 0.0, 1.0));
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

void ScriptPlayer::beginFrame(double now, const ScriptView& view, std::vector<InputEvent>& out) {
  // A true result means a command was finished, so every extra pass moves the script forward and
  // the loop must end.
  while (!finished() && runCurrent(now, view, out)) {
  }
}

void ScriptPlayer::finishCurrent() {
  ++next_;
  step_ = Step::Fresh;
  appliedFraction_ = 0;
}

bool ScriptPlayer::locateCurrent(const ScriptView& view, float& x, float& y) {
  const ScriptCommand& command = commands_[next_];
  const std::string line = "line " + std::to_string(command.line) + ": ";
  const std::optional<engine::Vec2> point = lookup_ ? lookup_(command.name) : std::nullopt;
  if (!point) {
    error_ = line + "no active object named " + command.name;
    return false;
  }
  // A finger cannot land beyond the view (the bars, or off the window); saying so beats a tap
  // that quietly misses.
  const engine::RectF shown = engine::viewportPixels(static_cast<float>(view.screenWidth),
                                                     static_cast<float>(view.screenHeight));
  constexpr float kEdge = 0.5f;  // a pixel's rounding at the border still counts as inside
  // With a view 1920 pixels wide centred on 960, x is accepted from -0.5 to 1920.5.
  if (std::fabs(point->x - shown.cx) > shown.w / 2 + kEdge || std::fabs(point->y - shown.cy) > shown.h / 2 + kEdge) {
    error_ = line + "the object named " + command.name + " is outside the view";
    return false;
  }
  x = point->x;
  y = point->y;
  return true;
}

bool ScriptPlayer::runCurrent(double now, const ScriptView& view, std::vector<InputEvent>& out) {
  const ScriptCommand& command = commands_[next_];
  const float height = static_cast<float>(view.screenHeight);
  // Commands that span frames leave Fresh in their first call, so later frames still measure from
  // that first one.
  if (step_ == Step::Fresh) startedAt_ = now;
  switch (command.kind) {
    case Kind::Wait:
      step_ = Step::Moving;
      if (now - startedAt_ + kTimeSlack < command.seconds) return false;
      finishCurrent();
      // The next command starts in this same frame and is timed from it; any overshoot of the wait
      // is not carried over.
      return true;

    case Kind::Tap:
    case Kind::TapWorld:
    case Kind::TapName:
      if (step_ == Step::Fresh) {
        if (command.kind == Kind::Tap) {
          fromX_ = command.x1;
          // Script heights count down from the top, touches up from the bottom: y 100 in a
          // 1080-pixel window becomes 980.
          fromY_ = height - command.y1;
        } else if (command.kind == Kind::TapName) {
          if (!locateCurrent(view, fromX_, fromY_)) return false;
        } else {
          const engine::ViewTransform transform(view.screenWidth, view.screenHeight, view.camera);
          const engine::PixelPoint point = transform.worldToInputPixel(command.x1, command.y1);
          fromX_ = point.x;
          fromY_ = point.y;
        }
        out.push_back(event(InputEvent::Kind::TouchDown, fromX_, fromY_));
        step_ = Step::Release;
        return false;
      }
      // The finger lifts where it landed, even if the object has moved since.
      out.push_back(event(InputEvent::Kind::TouchUp, fromX_, fromY_));
      finishCurrent();
      return false;

    case Kind::Drag:
    case Kind::DragName:
      if (step_ == Step::Fresh) {
        if (command.kind == Kind::DragName) {
          if (!locateCurrent(view, fromX_, fromY_)) return false;
        } else {
          fromX_ = command.x1;
          fromY_ = height - command.y1;
        }
        toX_ = command.x2;
        toY_ = height - command.y2;
        out.push_back(event(InputEvent::Kind::TouchDown, fromX_, fromY_));
        step_ = Step::Moving;
        return false;
      }
      if (step_ == Step::Moving) {
        // A 0.1-second drag with frames 0.05 apart goes down, halfway, to the end, then up in a
        // fourth frame. Even a zero-second drag gets its move to the end before the lift.
        const float done = progress(now, startedAt_, command.seconds);
        out.push_back(event(InputEvent::Kind::TouchMove, std::lerp(fromX_, toX_, done), std::lerp(fromY_, toY_, done)));
        if (done >= 1) step_ = Step::Release;
        return false;
      }
      out.push_back(event(InputEvent::Kind::TouchUp, toX_, toY_));
      finishCurrent();
      return false;

    case Kind::Pinch: {
      step_ = Step::Moving;
      const float done = progress(now, startedAt_, command.seconds);
      // The factor is shared out so the frames' factors multiply to the whole.
      const float factor = std::pow(command.factor, done - appliedFraction_);
      // Kept so the next frame sends only the remainder: for factor 2, half the time sends about
      // 1.41 and the other half 1.41 again, which multiply to 2.
      appliedFraction_ = done;
      out.push_back(event(InputEvent::Kind::Pinch, static_cast<float>(view.screenWidth) / 2, height / 2, factor));
      if (done < 1) return false;
      finishCurrent();
      return false;
    }

    case Kind::Screenshot:
      dueScreenshots_.push_back(command.file);
      finishCurrent();
      return true;

    case Kind::Pause:
      out.push_back(event(InputEvent::Kind::Pause));
      finishCurrent();
      return true;

    case Kind::Resume:
      out.push_back(event(InputEvent::Kind::Resume));
      finishCurrent();
      return true;

    case Kind::Quit:
      out.push_back(event(InputEvent::Kind::Quit));
      finishCurrent();
      return true;
  }
  return false;
}

}  // namespace app

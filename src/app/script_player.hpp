#pragma once
// Plays a parsed input script into the game, frame by frame, at the game times the script asks
// for. A tap is a finger down in one frame and up in the next; a drag moves the finger a little
// every frame until its time is up and lifts it in the frame after; a pinch scales the distance
// of two fingers around the window centre a little every frame. The next command starts in the
// frame after a finger lifts, so two taps never share a frame.
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "engine/backend/backend.hpp"

namespace app {

// What the player needs to know about the screen to place a touch.
struct ScriptView {
  int screenWidth = 0;
  int screenHeight = 0;
  engine::CameraView camera;  // the one of the last drawn frame, for tapworld
};

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands = {});

  // Appends the events of the frame that starts at game time `now` (seconds).
  void beginFrame(double now, const ScriptView& view, std::vector<engine::InputEvent>& out);

  // Screenshots asked for in this frame; they are taken after the frame is drawn.
  const std::vector<std::string>& dueScreenshots() const { return dueScreenshots_; }
  void clearDueScreenshots() { dueScreenshots_.clear(); }

  bool finished() const { return next_ >= commands_.size(); }

 private:
  enum class Step { Fresh, Pressed, Moving, Release };
  // Runs the current command; true when the frame can go on to the next command.
  bool runCurrent(double now, const ScriptView& view, std::vector<engine::InputEvent>& out);
  void finishCurrent();

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  Step step_ = Step::Fresh;
  double startedAt_ = 0;
  float appliedFraction_ = 0;  // pinch: how much of the factor has been sent
  float fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
  std::vector<std::string> dueScreenshots_;
};

}  // namespace app

#pragma once
// Plays a parsed input script into the game, frame by frame, at the game times the script asks
// for. A tap is a finger down in one frame and up in the next; a drag moves the finger a little
// every frame until its time is up and lifts it in the frame after; a pinch scales the distance
// of two fingers around the window centre a little every frame. The next command starts in the
// frame after a finger lifts, so two taps never share a frame. tapname and dragname ask where
// their object is in the frame their line starts; a missing or hidden object, or one outside the
// view, stops the script with an error the app reports.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_script.hpp"
#include "engine/backend/backend.hpp"
#include "engine/core/vec.hpp"

namespace app {

// What the player needs to know about the screen to place a touch.
struct ScriptView {
  int screenWidth = 0;
  int screenHeight = 0;
  engine::CameraView camera;  // the one of the last drawn frame, for tapworld
};

// For tapname and dragname: the window point (origin bottom-left) of the first active object of
// that name in the current scene, or nothing.
using NameLookup = std::function<std::optional<engine::Vec2>(std::string_view name)>;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands = {});

  // Without a lookup every name is missing.
  void setNameLookup(NameLookup lookup) { lookup_ = std::move(lookup); }

  // Appends the events of the frame that starts at game time `now` (seconds).
  void beginFrame(double now, const ScriptView& view, std::vector<engine::InputEvent>& out);

  // Screenshots asked for in this frame; they are taken after the frame is drawn.
  const std::vector<std::string>& dueScreenshots() const { return dueScreenshots_; }
  void clearDueScreenshots() { dueScreenshots_.clear(); }

  // Every command ran, or the script stopped on an error.
  bool finished() const { return failed() || next_ >= commands_.size(); }
  bool failed() const { return !error_.empty(); }
  // "line N: …" for the command that could not run; empty while all is well.
  const std::string& error() const { return error_; }

 private:
  enum class Step { Fresh, Pressed, Moving, Release };
  // Runs the current command; true when the frame can go on to the next command.
  bool runCurrent(double now, const ScriptView& view, std::vector<engine::InputEvent>& out);
  void finishCurrent();
  // Where the current named command's object is; false (with the error set) when it cannot be touched.
  bool locateCurrent(const ScriptView& view, float& x, float& y);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  Step step_ = Step::Fresh;
  double startedAt_ = 0;
  float appliedFraction_ = 0;  // pinch: how much of the factor has been sent
  float fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
  std::vector<std::string> dueScreenshots_;
  std::string error_;
  NameLookup lookup_;
};

}  // namespace app

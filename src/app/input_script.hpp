#pragma once
// The scripted input file: one command a line, '#' starts a comment.
//   wait S                    let S seconds of game time pass
//   tap X Y                   finger down, lifted one frame later
//   drag X1 Y1 X2 Y2 S        finger down at the first point, moved to the second over S seconds
//   tapworld X Y              a tap on a world point, wherever the camera shows it
//   pinch FACTOR S            two fingers around the window centre, their distance scaled by
//                             FACTOR over S seconds (above 1 spreads them: zoom in)
//   screenshot FILE           a PNG of the frame drawn right after this command
//   pause / resume / quit     the app's life-cycle notifications
// X and Y are window pixels with the origin top-left, as read off a screenshot.
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, TapWorld, Pinch, Screenshot, Pause, Resume, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float seconds = 0;
  float factor = 1;
  std::string file;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: …" for the first bad line; empty when all lines were good
  bool ok() const { return error.empty(); }
};

ScriptParse parseInputScript(std::string_view text);

}  // namespace app

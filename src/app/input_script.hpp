#pragma once
// The scripted input file: one command a line, '#' starts a comment.
//   wait S                    let S seconds of game time pass
//   tap X Y                   finger down, lifted one frame later
//   drag X1 Y1 X2 Y2 S        finger down at the first point, moved to the second over S seconds
//   tapworld X Y              a tap on a world point, wherever the camera shows it
//   tapname NAME              a tap on the first active object of that name, where it is drawn
//                             when the line runs: a widget's centre, or a world object's
//                             collider (else sprite, else position) through the field camera.
//                             The rest of the line is the name, spaces and all.
//   dragname NAME X Y S       a drag from that object's centre to window point X Y over S
//                             seconds; the last three words are X Y S, the words before the name
//   pinch FACTOR S            two fingers around the window centre, their distance scaled by
//                             FACTOR over S seconds (above 1 spreads them: zoom in)
//   screenshot FILE           a PNG of the frame drawn right after this command
//   pause / resume / quit     the app's life-cycle notifications
// X and Y are window pixels with the origin top-left, as read off a screenshot. A name can hold
// no '#' (the comment starts there). An object that is missing or hidden when its line runs is a
// script error then, not at parse time: it may only appear later in the game.
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, TapWorld, TapName, DragName, Pinch, Screenshot, Pause, Resume, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float seconds = 0;
  float factor = 1;
  std::string file;
  std::string name;  // tapname, dragname: the object to touch
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: …" for the first bad line; empty when all lines were good
  bool ok() const { return error.empty(); }
};

ScriptParse parseInputScript(std::string_view text);

}  // namespace app

#pragma once
// The end of the game's process once the farm is saved.

namespace app {

// Ends the process with `code` without taking anything down piece by piece: the scenes, the
// textures, the fonts and the window go with the process, which the system frees far faster
// than the destructors would, object by object. Only what was written but not yet handed to
// the system (buffered output) is flushed first. Call it once the save pass has run, the
// backend's prepareForExit() has written what it keeps, and every file is closed.
[[noreturn]] void endProcess(int code);

}  // namespace app

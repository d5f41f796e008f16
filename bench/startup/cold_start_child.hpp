#pragma once
// What the benchmark's child processes do. Each reports moments (CLOCK_MONOTONIC, in
// nanoseconds, comparable across processes) by writing them to the file descriptor it was
// given: the marks of its start-up phases, the last one when its first frame had been
// presented. Then it leaves without tearing anything down.
#include <array>
#include <string>

namespace startupbench {

// The game's phases: window and renderer up, content read and scenes registered, the farm built
// and switched to (its first frame drawn), the load pass run and the restored farm drawn.
enum Mark { kBackendReady, kContentReady, kFarmBuilt, kFirstFarmFrame, kMarkCount };
using Marks = std::array<long long, kMarkCount>;

// How far a bare window's one frame goes: presented as soon as it is asked for (on the offscreen
// driver the process then ends before the frame is drawn); cleared and drawn into the window's
// buffer, then presented, as the game's frames are; or the same with one small picture on it,
// the least any program that shows a picture asks of the graphics driver.
enum class BareFrame { kPresented, kDrawn, kOnePicture };

// A bare program: SDL video, a window (1280 x 720 unless told), a renderer, one cleared frame.
int runBareWindow(int reportFd, int width = 1280, int height = 720, BareFrame frame = BareFrame::kPresented);
// The game: backend, content, scenes, the farm scene with its load pass, its first frame.
int runFarmStart(int reportFd, const std::string& dataDir);
// A new farm that is saved by quitting, so that later starts have a farm to restore.
int prepareSavedFarm(int reportFd, const std::string& dataDir);
// The game's end: the saved farm started and run for a moment, then quit as the app quits. It
// reports the moment before the quit (mark 0) and the moment its save pass returned (mark 1),
// then ends the way the app does: the backend's prepareForExit, then app::endProcess.
int runFarmQuit(int reportFd, const std::string& dataDir);

long long monotonicNanos();

}  // namespace startupbench

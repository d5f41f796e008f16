#pragma once
// What the benchmark's child processes do. Each reports the moment (CLOCK_MONOTONIC, in
// nanoseconds, comparable across processes) at which its first frame had been presented by
// writing it to the file descriptor it was given, then leaves without tearing anything down.
#include <string>

namespace startupbench {

// A bare program: SDL video, a window, a renderer, one cleared and presented frame.
int runBareWindow(int reportFd);
// The game: backend, content, scenes, the farm scene with its load pass, its first frame.
int runFarmStart(int reportFd, const std::string& dataDir);
// A new farm that is saved by quitting, so that later starts have a farm to restore.
int prepareSavedFarm(int reportFd, const std::string& dataDir);

long long monotonicNanos();

}  // namespace startupbench

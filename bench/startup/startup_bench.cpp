// Cold start: from spawning the process to its first presented frame. The game (SDL backend,
// fonts, content, the farm scene with a saved farm restored) against a bare program that opens
// an SDL window and presents one cleared frame — both are this same executable, so loading the
// program itself costs both the same. Each iteration starts one of each, and the SDL-only bare
// window (below).
//
//   startup_bench                      (SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy are
//                                       set when nothing else is)
// Counters: farm_ms and bare_ms (averages), added_ms = farm − bare, added_per_bare = the share
// the game adds on top of the bare window's cost (target below 0.5, and farm_ms below 300),
// median_pair_ratio = the median over the iterations of farm / bare within each pair;
// sdl_window_ms and median_ratio_to_sdl_window, the same against sdl_window, a bare window in a
// program of its own that links SDL alone (the bare child, being this program, also loads every
// library the game links, and that part of the game's own start is inside bare_ms);
// drawn_bare_ms and median_ratio_to_drawn_bare, against the bare child with its frame drawn
// before it is presented: on the offscreen driver presenting does not draw, and the plain bare
// child ends before its frame is drawn, while the game's first frame is drawn in full (it
// waits for that before presenting, to keep the driver from queueing frames), so only this
// pair ends at the same point; picture_bare_ms and median_ratio_to_picture_bare, the same with
// one small picture drawn, the first draw that makes the driver generate its texture code; and
// the game's phase marks since the spawn: at_window_ms (SDL backend with renderer, font and
// mixer up), at_content_ms (catalogues read, scenes registered), at_farm_built_ms (the farm built
// and switched to; the frame it arrives in is not shown); farm_ms ends after the restoring frame
// is drawn.
// BM_ColdStartToFirstFarmFrame is a start after the first: the picture parts the earlier runs
// rasterised are kept under the data folder and read back. BM_ColdStartWithoutKeptPictures
// empties that cache before every start, as on the very first start after installing.
//
// Peak memory against the bare window of the same size:
//   startup_bench --cold-start-child bare FD DATA_DIR [WxH]   (under /usr/bin/time -v)
// and against the same with its frame drawn, or with one picture drawn: the kinds bare-drawn
// and bare-picture instead of bare.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cold_start_child.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildFlag = "--cold-start-child";
std::string selfPath;
std::string sdlWindowPath;

struct Timing {
  bool ok = false;
  double milliseconds = 0;  // spawn to the last mark
  double exitedMs = 0;      // spawn to the moment the child had ended
  std::array<double, startupbench::kMarkCount> marks{};  // spawn to each mark, milliseconds
};

constexpr const char* kReportFd = "{fd}";  // in a child's arguments: the descriptor it reports to

// Spawns `args` (the program first; kReportFd stands for the descriptor the child reports to);
// the time from just before the spawn to the moment the child reports.
Timing spawnProgram(std::vector<std::string> args) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  for (std::string& arg : args) {
    if (arg == kReportFd) arg = std::to_string(pipeFds[1]);
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const long long started = startupbench::monotonicNanos();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  Timing timing;
  startupbench::Marks reported{};
  if (spawned == 0) {
    const ssize_t got = read(pipeFds[0], reported.data(), sizeof reported);
    int status = 0;
    waitpid(child, &status, 0);
    timing.exitedMs = static_cast<double>(startupbench::monotonicNanos() - started) / 1e6;
    timing.ok = got == static_cast<ssize_t>(sizeof reported) && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0;
    for (int m = 0; m < startupbench::kMarkCount; ++m) {
      timing.marks[static_cast<std::size_t>(m)] = static_cast<double>(reported[static_cast<std::size_t>(m)] - started) / 1e6;
    }
    timing.milliseconds = timing.marks.back();
  }
  close(pipeFds[0]);
  return timing;
}

// This program as a child of `kind`.
Timing spawnChild(const std::string& kind, const std::string& dataDir) {
  return spawnProgram({selfPath, kChildFlag, kind, kReportFd, dataDir});
}

// The bare window of a program that links SDL alone (sdl_window, built beside this one).
Timing spawnSdlWindow() { return spawnProgram({sdlWindowPath, kReportFd}); }

class SavedFarm {
 public:
  SavedFarm() {
    std::random_device seed;
    path_ = (fs::temp_directory_path() / ("duckisle-coldstart-" + std::to_string(seed()))).string();
    fs::create_directories(path_);
    const Timing prepared = spawnChild("prepare", path_);
    ready_ = prepared.ok;
  }
  ~SavedFarm() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  bool ready() const { return ready_; }

 private:
  std::string path_;
  bool ready_ = false;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void runColdStarts(benchmark::State& state, bool keptPictures) {
  SavedFarm farm;
  if (!farm.ready()) {
    state.SkipWithError("could not save a farm to start from");
    return;
  }
  double farmTotal = 0, bareTotal = 0, sdlWindowTotal = 0, drawnTotal = 0, pictureTotal = 0;
  std::vector<double> ratios, sdlWindowRatios, drawnRatios, pictureRatios;
  std::array<double, startupbench::kMarkCount> phaseTotals{};
  for (auto _ : state) {
    if (!keptPictures) {
      std::error_code ignored;
      fs::remove_all(fs::path(farm.path()) / "cache", ignored);
    }
    const Timing bare = spawnChild("bare", farm.path());
    const Timing game = spawnChild("farm", farm.path());
    const Timing sdlWindow = spawnSdlWindow();
    const Timing drawn = spawnChild("bare-drawn", farm.path());
    const Timing picture = spawnChild("bare-picture", farm.path());
    if (!bare.ok || !game.ok || !sdlWindow.ok || !drawn.ok || !picture.ok) {
      state.SkipWithError("a child did not report its first frame");
      return;
    }
    bareTotal += bare.milliseconds;
    farmTotal += game.milliseconds;
    sdlWindowTotal += sdlWindow.milliseconds;
    ratios.push_back(game.milliseconds / bare.milliseconds);
    sdlWindowRatios.push_back(game.milliseconds / sdlWindow.milliseconds);
    drawnTotal += drawn.milliseconds;
    pictureTotal += picture.milliseconds;
    drawnRatios.push_back(game.milliseconds / drawn.milliseconds);
    pictureRatios.push_back(game.milliseconds / picture.milliseconds);
    for (std::size_t m = 0; m < phaseTotals.size(); ++m) phaseTotals[m] += game.marks[m];
    state.SetIterationTime(game.milliseconds / 1e3);
  }
  const double runs = static_cast<double>(state.iterations());
  const double farmMs = farmTotal / runs, bareMs = bareTotal / runs;
  state.counters["farm_ms"] = farmMs;
  state.counters["bare_ms"] = bareMs;
  state.counters["added_ms"] = farmMs - bareMs;
  state.counters["added_per_bare"] = (farmMs - bareMs) / bareMs;
  // The median of each pair's farm / bare: a busy machine slows single starts, and a pair's two
  // starts are slowed alike more often than not.
  state.counters["median_pair_ratio"] = median(ratios);
  // The same against the bare window of a program that links SDL alone: the bare child above is
  // this program, so it loads every library the game links too (about a dozen milliseconds
  // here), which the game's own start is spared from paying on top of it.
  state.counters["sdl_window_ms"] = sdlWindowTotal / runs;
  state.counters["median_ratio_to_sdl_window"] = median(sdlWindowRatios);
  // The same against a bare window whose frame is drawn before it is presented, as the game's
  // is; and against one that also shows one small picture, which is when this driver first
  // generates the code it draws textures with.
  state.counters["drawn_bare_ms"] = drawnTotal / runs;
  state.counters["median_ratio_to_drawn_bare"] = median(drawnRatios);
  state.counters["picture_bare_ms"] = pictureTotal / runs;
  state.counters["median_ratio_to_picture_bare"] = median(pictureRatios);
  // Where the game's start goes, each as time since the spawn.
  state.counters["at_window_ms"] = phaseTotals[startupbench::kBackendReady] / runs;
  state.counters["at_content_ms"] = phaseTotals[startupbench::kContentReady] / runs;
  state.counters["at_farm_built_ms"] = phaseTotals[startupbench::kFarmBuilt] / runs;
}

void BM_ColdStartToFirstFarmFrame(benchmark::State& state) { runColdStarts(state, true); }
BENCHMARK(BM_ColdStartToFirstFarmFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ColdStartWithoutKeptPictures(benchmark::State& state) { runColdStarts(state, false); }
BENCHMARK(BM_ColdStartWithoutKeptPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The end of the game: from the quit to the end of its save pass, and from there to the end of
// the process, ended as the app ends it (sound stopped, the picture cache's list written, then
// app::endProcess; the system takes down the rest with the process).
// Counters: save_ms and after_save_ms (averages; the target for after_save_ms is 20 ms or less),
// and bare_exit_ms, the same span for the bare window from its presented frame to its end: the
// floor the system's own teardown of a process with a window sets.
void BM_QuitAfterSavePass(benchmark::State& state) {
  SavedFarm farm;
  if (!farm.ready()) {
    state.SkipWithError("could not save a farm to start from");
    return;
  }
  double saveTotal = 0, afterTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const Timing bare = spawnChild("bare", farm.path());
    const Timing run = spawnChild("quit", farm.path());
    bareTotal += bare.exitedMs - bare.milliseconds;
    if (!run.ok || !bare.ok) {
      state.SkipWithError("the quitting child did not report");
      return;
    }
    const double saved = run.marks[1];
    saveTotal += saved - run.marks[0];
    afterTotal += run.exitedMs - saved;
    state.SetIterationTime((run.exitedMs - saved) / 1e3);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["save_ms"] = saveTotal / runs;
  state.counters["after_save_ms"] = afterTotal / runs;
  state.counters["bare_exit_ms"] = bareTotal / runs;
}
BENCHMARK(BM_QuitAfterSavePass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int runChild(int argc, char** argv) {
  if (argc < 5) return 2;
  const std::string kind = argv[2];
  const int fd = std::atoi(argv[3]);
  const std::string dataDir = argv[4];
  if (kind == "bare" || kind == "bare-drawn" || kind == "bare-picture") {
    // An optional WxH: the bare window to hold a game window of that size against (memory).
    int width = 1280, height = 720;
    if (argc >= 6 && std::sscanf(argv[5], "%dx%d", &width, &height) != 2) return 2;
    const startupbench::BareFrame frame = kind == "bare"         ? startupbench::BareFrame::kPresented
                                          : kind == "bare-drawn" ? startupbench::BareFrame::kDrawn
                                                                 : startupbench::BareFrame::kOnePicture;
    return startupbench::runBareWindow(fd, width, height, frame);
  }
  if (kind == "farm") return startupbench::runFarmStart(fd, dataDir);
  if (kind == "prepare") return startupbench::prepareSavedFarm(fd, dataDir);
  if (kind == "quit") return startupbench::runFarmQuit(fd, dataDir);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  selfPath = fs::canonical("/proc/self/exe").string();
  sdlWindowPath = (fs::path(selfPath).parent_path() / "sdl_window").string();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The real game binary on the offscreen video driver against a loopback database: a newer
// published version brings the update page up over the farm (looked at through a screenshot),
// the running version brings nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "update/loopback_database.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class Workspace {
 public:
  Workspace() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("duckisle-update-e2e-" + std::to_string(seed()));
    fs::create_directories(path_ / "data");
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path file(const std::string& name) const { return path_ / name; }
  fs::path data() const { return path_ / "data"; }

 private:
  fs::path path_;
};

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// First launch: title screen, tutorial hand-over, the farm's greeting, this build's notice;
// then the farm a little later, when the check has had its second. The greeting is tapped
// once the farm has been built step by step and the greeting's pop-in is over.
constexpr const char* kScript = R"(wait 1.2
tapname startButton
wait 1.2
tapname farmButton
wait 3
tapname confirm
wait 0.4
tapname updateNoticeOk
wait 2
screenshot {SHOT}
quit
)";

struct GameRun {
  int exitCode = -1;
  std::vector<std::string> log;
};

GameRun play(const Workspace& space, const std::string& name, const std::string& databaseRoot,
         const fs::path& shot) {
  std::string script = kScript;
  script.replace(script.find("{SHOT}"), 6, shot.string());
  const fs::path scriptFile = space.file(name + ".script");
  std::ofstream(scriptFile) << script;
  const std::string logFile = space.file(name + ".log").string();

  std::vector<std::string> args = {DUCKISLE_GAME_BINARY, "--data-dir",  space.data().string(),
                                   "--frame-dt",         "0.05",    "--script",
                                   scriptFile.string()};
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  std::string("DUCKISLE_CONTENT_DIR=") + DUCKISLE_CONTENT_DIR,
                                  std::string("DUCKISLE_GENERATED_DIR=") + DUCKISLE_GENERATED_DIR,
                                  "DUCKISLE_CLOUD_DATABASE_URL=" + databaseRoot};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_", 0) == 0 || entry.rfind("DUCKISLE_", 0) == 0) continue;
    env.push_back(entry);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  GameRun run;
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.log = linesOf(logFile);
  return run;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The colour at a window pixel (origin top-left) of a screenshot.
Rgb pixel(const fs::path& png, int x, int y) {
  Rgb colour;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return colour;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return colour;
  if (x < rgba->w && y < rgba->h) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    colour = {p[0], p[1], p[2]};
  }
  SDL_FreeSurface(rgba);
  return colour;
}

// The update page's cream panel, between its words and its buttons.
bool panelCream(Rgb c) { return c.r > 230 && c.g > 220 && c.b > 190; }
constexpr int kPanelX = 640, kPanelY = 450;

TEST(UpdatePageEndToEnd, ANewerPublishedVersionShowsTheUpdatePageOverTheFarm) {
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-N1":{"appVersion":"132","url":"https://store.example/duckisle"}})");
  Workspace space;
  const fs::path shot = space.file("update.png");
  const GameRun run = play(space, "newer", database.rootUrl(), shot);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(database.requests(), std::vector<std::string>{"GET /appInfo.json"});
  EXPECT_THAT(run.log, ::testing::IsSupersetOf({"132", "https://store.example/duckisle132", "131"}));
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_TRUE(panelCream(pixel(shot, kPanelX, kPanelY))) << "the update page is up";
}

void expectNoPage(const std::string& root) {
  Workspace space;
  const fs::path shot = space.file("farm.png");
  const GameRun run = play(space, "same", root, shot);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_FALSE(panelCream(pixel(shot, kPanelX, kPanelY))) << "the farm, no page";
}

TEST(UpdatePageEndToEnd, TheRunningVersionLeavesTheFarmAlone) {
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-N1":{"appVersion":"131","url":"https://store.example/duckisle"}})");
  expectNoPage(database.rootUrl());
  EXPECT_EQ(database.requests(), std::vector<std::string>{"GET /appInfo.json"});
}

TEST(UpdatePageEndToEnd, NoDatabaseLeavesTheFarmAlone) { expectNoPage(updatetest::refusedRootUrl()); }

}  // namespace

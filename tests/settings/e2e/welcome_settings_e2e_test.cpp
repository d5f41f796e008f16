// The real game on the offscreen video driver: a farm saved an hour ago greets the player with
// what it did meanwhile; the gear opens the settings page, where music goes off and a save is
// asked for; the stored settings keep the switch for the next start. Set DUCKISLE_E2E_SHOTS to a
// folder to keep the screenshots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "save/json_aes.hpp"
#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/records/egg_data.hpp"
#include "save/records/field_data.hpp"
#include "save/records/house_data.hpp"
#include "save/save_file_names.hpp"
#include "save/save_key.hpp"
#include "save/save_store.hpp"
#include "save/save_time.hpp"

// POSIX leaves this declaration to the program; play() walks the list to build the game's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run's files: the game gets the data subfolder as its data directory, while script, log and
// screenshots lie beside it. All of it goes with the object, so whatever should outlast the test
// has to be copied out before then.
class Workspace {
 public:
  Workspace() {
    // The random number in the name keeps runs going on at the same time out of each other's
    // folders.
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("duckisle-welcome-" + std::to_string(seed()));
    fs::create_directories(path_ / "data");
  }
  ~Workspace() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path file(const std::string& name) const { return path_ / name; }
  fs::path data() const { return path_ / "data"; }

 private:
  fs::path path_;
};

// A file that can't be opened gives an empty string, which the JSON parser then refuses by
// throwing.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing file gives an empty list, so callers have to test for that before taking the last
// line.
std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// exitCode stays -1 when the game could not be started or was ended by a signal; in the first case
// the log is empty too.
struct GameRun {
  int exitCode = -1;
  std::vector<std::string> log;
};

// Writes the script to a file, starts the game on the workspace's data folder with a fixed frame
// step and blocks until it ends. The wait has no time limit, so the script has to finish the game
// itself, here with "quit".
GameRun play(const Workspace& space, const std::string& name, const std::string& script) {
  const fs::path scriptFile = space.file(name + ".script");
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the game starts.
  std::ofstream(scriptFile) << script;
  const std::string logFile = space.file(name + ".log").string();
  std::vector<std::string> args = {DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(),
                                   "--frame-dt",         "0.05",       "--script",
                                   scriptFile.string()};
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                  std::string("DUCKISLE_CONTENT_DIR=") + DUCKISLE_CONTENT_DIR,
                                  std::string("DUCKISLE_GENERATED_DIR=") + DUCKISLE_GENERATED_DIR,
                                  // No version check: its page has end-to-end runs of its own.
                                  "DUCKISLE_CLOUD_DATABASE_URL="};
  // The rest of the caller's environment is passed on, but entries starting with SDL_ or DUCKISLE_
  // are dropped, so a developer's own settings can't compete with the ones listed above. rfind
  // with position 0 matches at the start alone.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_", 0) == 0 || entry.rfind("DUCKISLE_", 0) == 0) continue;
    env.push_back(entry);
  }
  // These pointers lead into the strings of args and env, so neither vector may change from here
  // until the spawn. Both lists need a closing null pointer.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game's stderr becomes the log that is read back after the run, while its stdout is thrown
  // away.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  GameRun run;
  pid_t child = 0;
  // posix_spawn returns an error number, not -1 with errno, so any nonzero result means there is
  // no child to wait for.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(child, &status, 0);
  // WEXITSTATUS has a meaning only after a normal exit; a crash by signal is reported as -1 and
  // can't pass for exit code 0.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.log = linesOf(logFile);
  return run;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The colour at a window pixel (origin top-left) of a screenshot.
Rgb pixel(const fs::path& png, int x, int y) {
  // Starts black, which cream() rejects, so an unreadable picture or a point beyond its edge fails
  // the colour check.
  Rgb colour;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return colour;
  // RGBA32 puts the bytes in the order red, green, blue, alpha on either endianness, which the
  // indexing below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return colour;
  if (x < rgba->w && y < rgba->h) {
    // Rows are pitch bytes apart, which may be more than four times the width; point (240, 300)
    // lies at 300 * pitch + 960.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    colour = {p[0], p[1], p[2]};
  }
  SDL_FreeSurface(rgba);
  return colour;
}

// The pages' cream card.
bool cream(Rgb c) { return c.r > 230 && c.g > 220 && c.b > 190; }

// Does nothing when the variable is unset or empty. Errors are swallowed, because a copy that
// fails should not fail the test.
void keepShot(const fs::path& shot) {
  const char* folder = std::getenv("DUCKISLE_E2E_SHOTS");
  if (folder == nullptr || *folder == 0) return;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  fs::copy_file(shot, fs::path(folder) / shot.filename(), fs::copy_options::overwrite_existing, ignored);
}

// The food value goes into fullfeed; with an hour away, 1800 and 600 are used up and 7200 is not.
game::chickdata duck(int code, float food, float x) {
  game::chickdata record;
  record.duckcode = code;
  record.ducklevel = 5;
  record.chickpos = {x, -2.0f, 0.0f};
  record.fullfeed = food;
  return record;
}

// A farm left an hour ago: two ducks whose food ran out meanwhile, one still fed.
void writeFarmLeftAnHourAgo(const fs::path& data) {
  std::ofstream(data / "prefs.json") << R"({"firstStart":1,"isTutorial":2,"isUpdate":80})";
  game::JsonAES cipher;
  cipher.key = game::saveKeyFromSettings(std::string(DUCKISLE_CONTENT_DIR) + "/settings.json");
  const game::SaveStore store(data.string(), cipher);
  // An hour is taken off in ticks: at ten million ticks a second, 3600 seconds are 36,000,000,000
  // ticks.
  const game::SaveTime left = game::SaveTime::fromTicks(game::SaveTime::nowUtc().ticks() -
                                                        3600 * game::SaveTime::kTicksPerSecond);
  const std::vector<game::chickdata> ducks = {duck(3, 1800.0f, 0.0f), duck(1, 600.0f, 1.5f),
                                              duck(2, 7200.0f, -1.5f)};
  game::housedata house;
  house.houselevel = 0;
  house.totalmoney = 100;
  house.housepos = {2.0f, 1.5f, 0.0f};
  game::duckUIdata wallet;
  wallet.money = 2000;
  wallet.gem = 10;
  wallet.feed = 30;
  namespace savefile = game::savefile;
  // ASSERT_TRUE leaves the function with a bare return, which is why this helper returns void.
  ASSERT_TRUE(store.writeSingle(savefile::J_savetime, "J_savetime", left));
  // The stored counts agree with the lists written below: three ducks, no eggs, three crops and
  // one tree.
  ASSERT_TRUE(store.writeSingle(savefile::chicknum, "chickNum", 3));
  ASSERT_TRUE(store.writeSingle(savefile::eggNum, "eggNum", 0));
  ASSERT_TRUE(store.writeValue(savefile::chickdata, ducks));
  ASSERT_TRUE(store.writeValue(savefile::eggdata, std::vector<game::EggData>{}));
  ASSERT_TRUE(store.writeValue(savefile::duckUIdata, wallet));
  ASSERT_TRUE(store.writeValue(savefile::housedata, house));
  // The same food amounts as in the duck records, in the same order, so a change to one list needs
  // the other changed too.
  ASSERT_TRUE(store.writeValue(savefile::housefeeddata, std::vector<double>{1800.0, 600.0, 7200.0}));
  // Two carrots that ripen within the hour, a peach that does not, a berry bush that bears.
  const std::vector<game::cropdata> crops = {{12, 600, {-2.0f, -5.0f, -3.0f}},
                                             {12, 900, {-3.0f, -5.0f, -3.0f}},
                                             {15, 0, {-4.0f, -5.0f, -3.0f}}};
  const std::vector<game::treedata> trees = {{61, 5000, {5.5f, -2.0f, -3.0f}}};
  ASSERT_TRUE(store.writeSingle(savefile::cropnum, "cropnum", 3));
  ASSERT_TRUE(store.writeValue(savefile::cropdata, crops));
  ASSERT_TRUE(store.writeSingle(savefile::treenum, "treenum", 1));
  ASSERT_TRUE(store.writeValue(savefile::treedata, trees));
}

// Inside each card, left of its lines.
constexpr int kWelcomeX = 240, kWelcomeY = 300;
constexpr int kSettingsX = 300, kSettingsY = 470;

TEST(WelcomeAndSettingsEndToEnd, AFarmLeftAnHourAgoGreetsAndTheSettingsKeepMusicOff) {
  Workspace space;
  writeFarmLeftAnHourAgo(space.data());
  const fs::path welcome = space.file("welcome_back.png");
  const fs::path settings = space.file("settings_page.png");
  // The waits give each page time to appear before it is photographed or tapped. The music switch
  // is tapped before the save, and both before the settings screenshot.
  const GameRun run = play(space, "back", "wait 1.2\n"
                                          "tapname startButton\n"
                                          "wait 3\n"
                                          "screenshot " + welcome.string() + "\n"
                                          "tapname welcomeBackOk\n"
                                          "wait 0.5\n"
                                          "tapname settingsButton\n"
                                          "wait 0.5\n"
                                          "tapname musicSwitch\n"
                                          "wait 0.2\n"
                                          "tapname saveNow\n"
                                          "wait 0.3\n"
                                          "screenshot " + settings.string() + "\n"
                                          "tapname settingsClose\n"
                                          "wait 0.3\n"
                                          "quit\n");
  ASSERT_EQ(run.exitCode, 0) << (run.log.empty() ? "" : run.log.back());
  // Fatal, so a screenshot that was not taken is reported as missing and not as a wrong colour.
  ASSERT_TRUE(fs::exists(welcome));
  ASSERT_TRUE(fs::exists(settings));
  // Copied out while the workspace still exists, and ahead of the colour checks.
  keepShot(welcome);
  keepShot(settings);
  EXPECT_TRUE(cream(pixel(welcome, kWelcomeX, kWelcomeY))) << "the welcome-back card is up";
  EXPECT_TRUE(cream(pixel(settings, kSettingsX, kSettingsY))) << "the settings card is up";

  const auto prefs = nlohmann::json::parse(readAll(space.data() / "prefs.json"));
  // The fallback -1 is neither switch position, so a missing key fails as well. soundEffectsOff
  // was not in the prefs written beforehand, so its 0 comes from the game, while firstStart shows
  // that an earlier entry survived.
  EXPECT_EQ(prefs.value("musicOff", -1), 1);
  EXPECT_EQ(prefs.value("soundEffectsOff", -1), 0);
  EXPECT_EQ(prefs.value("firstStart", -1), 1);
}

}  // namespace

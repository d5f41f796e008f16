// The crash loop: the real game on a populated farm, killed with SIGKILL again and again, at
// random moments and at every rename of its save passes (counted by a preloaded watcher). After
// every kill the game is started again on the same folder and the set it loads is compared,
// value for value, with the set before the run and with every set the run's passes committed:
// it must be exactly one of them.
//
//   crashloop --game BIN --shim LIB --content DIR --generated DIR [--kills N] [--seed S]
//
// Prints one line per kill and a summary; exits 1 when a mixed set was found (or no kill
// happened), 2 on a usage or set-up error.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_key.hpp"
#include "save/save_json_reader.hpp"
#include "save/save_json_writer.hpp"
#include "save/save_store.hpp"
#include "save/save_time.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Set = std::map<std::string, nlohmann::json>;

struct Options {
  std::string game, shim, content, generated;
  int kills = 20;
  unsigned seed = 1;
};

// Every encrypted file the game keeps; a set is these, decoded (a file no pass wrote is null).
const std::vector<game::SaveFile>& passFiles() {
  static const std::vector<game::SaveFile> files = [] {
    std::vector<game::SaveFile> envelope;
    for (const game::SaveFile& file : game::savefile::all)
      if (file.form == game::SaveForm::envelope) envelope.push_back(file);
    return envelope;
  }();
  return files;
}

Set readSet(const game::SaveStore& store) {
  Set set;
  for (const game::SaveFile& file : passFiles()) {
    const auto text = store.readJsonText(file);
    set[std::string(file.name)] = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  return set;
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A farm worth keeping: six ducks with food left, a full wallet, coins in the house, a few stacks.
bool populate(const game::SaveStore& store) {
  nlohmann::json ducks = nlohmann::json::array();
  std::vector<double> food;
  for (int i = 0; i < 6; ++i) {
    const float x = -2.0f + static_cast<float>(i) * 0.8f;
    const float y = (i % 2 == 0) ? -1.0f : 0.5f;
    ducks.push_back(nlohmann::json::parse(game::SaveJsonWriter::toText(game::SaveVec3{x, y, 0})));
    food.push_back(600.0 + i * 100.0);
  }
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < 6; ++i)
    list.push_back({{"duckcode", 1 + i}, {"ducklevel", 1 + i}, {"nowexp", i}, {"chickpos", ducks[i]},
                    {"fullfeed", food[i]}, {"chickOX", false}});
  nlohmann::json inventory = nlohmann::json::array();
  inventory.push_back({{"itemOX", 1}, {"itemcode", 12}, {"itemnum", 40}, {"playeritem", 2}});
  inventory.push_back({{"itemOX", 1}, {"itemcode", 7}, {"itemnum", 3}, {"playeritem", 3}});
  for (int i = 2; i < 18; ++i)
    inventory.push_back({{"itemOX", 0}, {"itemcode", 0}, {"itemnum", 0}, {"playeritem", 0}});
  namespace sf = game::savefile;
  const auto now = game::SaveTime::nowUtc();
  return store.writeSingle(sf::J_savetime, "J_savetime", now) &&
         store.writeSingle(sf::chicknum, "chickNum", 6) && store.writeSingle(sf::eggNum, "eggNum", 0) &&
         store.writeText(sf::chickdata, list.dump()) && store.writeText(sf::eggdata, "[]") &&
         store.writeText(sf::invendata, inventory.dump()) &&
         store.writeText(sf::duckUIdata, R"({"money":98765,"gem":43,"feed":210})") &&
         store.writeText(sf::housedata, R"({"houselevel":2,"totalmoney":1234.5})") &&
         store.writeValue(sf::housefeeddata, food);
}

struct Run {
  bool killed = false;
  int exitCode = -1;
};

// Runs the game on `data` with `script`; `env` adds variables; `killAfter` kills it after so
// many milliseconds (0: never).
Run runGame(const Options& o, const fs::path& data, const fs::path& work, const std::string& script,
            const std::vector<std::string>& env, int killAfterMs) {
  const fs::path scriptFile = work / "run.script";
  writeText(scriptFile, script);
  std::vector<std::string> args = {o.game,         "--data-dir",           data.string(),
                                   "--frame-dt",   "0.016667",             "--start-scene",
                                   "SampleScene",  "--script",             scriptFile.string()};
  std::vector<std::string> vars = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                   "DUCKISLE_CONTENT_DIR=" + o.content,
                                   "DUCKISLE_GENERATED_DIR=" + o.generated, "LD_PRELOAD=" + o.shim};
  vars.insert(vars.end(), env.begin(), env.end());
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_", 0) == 0 || entry.rfind("DUCKISLE_", 0) == 0 || entry.rfind("LD_PRELOAD=", 0) == 0)
      continue;
    vars.push_back(entry);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string log = (work / "game.log").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  Run run;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  if (killAfterMs > 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs);
    while (std::chrono::steady_clock::now() < until) {
      if (waitpid(child, &status, WNOHANG) == child) goto ended;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGKILL);
  }
  {
    // A run that hangs is a finding too; nothing here takes longer than half a minute.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) != child) {
      if (std::chrono::steady_clock::now() > until) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
ended:
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--game") o.game = value;
    else if (key == "--shim") o.shim = value;
    else if (key == "--content") o.content = value;
    else if (key == "--generated") o.generated = value;
    else if (key == "--kills") o.kills = std::atoi(value.c_str());
    else if (key == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else return std::nullopt;
  }
  if (o.game.empty() || o.shim.empty() || o.content.empty() || o.generated.empty() || o.kills < 1)
    return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: crashloop --game BIN --shim LIB --content DIR --generated DIR "
                         "[--kills N] [--seed S]\n");
    return 2;
  }
  const Options& o = *options;
  std::mt19937 random(o.seed);
  const fs::path work = fs::temp_directory_path() / ("duckisle-crashloop-" + std::to_string(getpid()));
  const fs::path data = work / "data";
  fs::create_directories(data);
  game::JsonAES cipher;
  cipher.key = game::saveKeyFromSettings(o.content + "/settings.json");
  const game::SaveStore store(data.string(), cipher);
  writeText(data / "prefs.json", R"({"firstStart":1,"isTutorial":2})");
  if (!populate(store)) {
    std::fprintf(stderr, "crashloop: cannot write the starting farm\n");
    return 2;
  }

  // Three save passes a run, each a pause and a return; the game is killed somewhere in it.
  const std::string play =
      "wait 0.3\npause\nwait 0.05\nresume\nwait 0.3\npause\nwait 0.05\nresume\n"
      "wait 0.3\npause\nwait 0.05\nresume\nwait 0.2\nquit\n";
  // The relaunch loads the farm and is killed as its first pass is about to commit: what it
  // loaded is then exactly what lies in the folder.
  const std::string relaunch = "wait 0.3\npause\nwait 5\nquit\n";

  // One run without a kill tells how many renames a run makes; the kills at a rename are spread
  // over all of them, from the first (the backup kept at start-up) to the last pass's.
  int renamesPerRun = 0;
  {
    const fs::path probe = work / "probe";
    fs::create_directories(probe);
    (void)runGame(o, data, work, play, {"DUCKISLE_TRACE_DIR=" + probe.string()}, 0);
    std::ifstream count(probe / "renames");
    count >> renamesPerRun;
    fs::remove_all(probe);
  }
  if (renamesPerRun < 1) {
    std::fprintf(stderr, "crashloop: the game made no rename in a whole run\n");
    return 2;
  }
  const int renameKills = (o.kills + 1) / 2;
  const int stride = std::max(1, renamesPerRun / std::max(1, renameKills));
  std::printf("crashloop: %d renames in a whole run, a kill at every %d\n", renamesPerRun, stride);
  int kills = 0, checked = 0, oldSets = 0, newSets = 0, mixed = 0, runs = 0, renameAt = 1, sweepStart = 1;
  while (kills < o.kills && runs < o.kills * 4) {
    ++runs;
    const Set before = readSet(store);
    const fs::path trace = work / ("trace-" + std::to_string(runs));
    fs::create_directories(trace);
    std::vector<std::string> env = {"DUCKISLE_TRACE_DIR=" + trace.string()};
    int killAfter = 0;
    std::string how;
    if (runs % 2 == 1) {
      env.push_back("DUCKISLE_KILL_AT_RENAME=" + std::to_string(renameAt));
      how = "at rename " + std::to_string(renameAt);
      // Past the renames of a whole run the count starts again from the first.
      // Each sweep over the run starts one later, so long runs reach every single rename.
      renameAt += stride;
      if (renameAt > renamesPerRun) {
        sweepStart = sweepStart % stride + 1;
        renameAt = sweepStart;
      }
    } else {
      killAfter = std::uniform_int_distribution<int>(150, 1600)(random);
      how = "after " + std::to_string(killAfter) + " ms";
    }
    const Run run = runGame(o, data, work, play, env, killAfter);
    if (!run.killed) continue;  // finished before the kill came
    ++kills;

    std::vector<Set> candidates = {before};
    for (const auto& pass : fs::directory_iterator(trace)) {
      if (!fs::exists(pass.path() / "complete")) continue;
      // A pass writes its own files; the others stay as they were before the run.
      Set committed = before;
      const Set traced = readSet(game::SaveStore(pass.path().string(), cipher));
      for (const auto& [name, value] : traced)
        if (fs::exists(pass.path() / name.substr(1))) committed[name] = value;
      candidates.push_back(committed);
    }
    (void)runGame(o, data, work, relaunch, {"DUCKISLE_KILL_AT_COMMIT=1"}, 0);
    const Set after = readSet(store);
    ++checked;
    const char* verdict = "MIXED";
    if (after == before) {
      ++oldSets;
      verdict = "old set";
    } else {
      bool found = false;
      for (std::size_t i = 1; i < candidates.size() && !found; ++i) found = after == candidates[i];
      if (found) {
        ++newSets;
        verdict = "new set";
      } else {
        ++mixed;
      }
    }
    std::printf("kill %3d %-18s %zu passes committed  -> %s\n", kills, how.c_str(), candidates.size() - 1,
                verdict);
    if (std::string(verdict) == "MIXED") {
      for (const auto& [name, value] : after)
        std::printf("    %s %s\n", name.c_str(), value == before.at(name) ? "as before" : "changed");
    }
    std::fflush(stdout);
    fs::remove_all(trace);
  }
  std::printf("crashloop: %d kills, %d sets checked, %d old, %d new, %d mixed\n", kills, checked, oldSets,
              newSets, mixed);
  std::error_code ignored;
  if (mixed == 0 && kills > 0) fs::remove_all(work, ignored);
  else std::printf("crashloop: the folder is kept for a look\n");
  return mixed == 0 && kills > 0 ? 0 : 1;
}

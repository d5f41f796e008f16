// The real game binary on the offscreen video driver: a player taps a duck, starts composing from
// its panel, picks the second duck, confirms, watches the burst and meets the new kind two
// seconds later, then opens the collection book on it from the announcement. Every tap names
// its object; the pictures are kept for looking at when asked.
#include <gtest/gtest.h>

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
#include "save/save_key.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class Workspace {
 public:
  Workspace() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("duckisle-compose-e2e-" + std::to_string(seed()));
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

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeAll(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

int playScript(const Workspace& space, const std::string& name, const std::string& script) {
  writeAll(space.file(name + ".script"), script);
  const std::string logFile = space.file(name + ".log").string();
  std::vector<std::string> args = {DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt",
                                   "0.09", "--seed", "3", "--window", "640x360", "--start-scene", "SampleScene", "--script",
                                   space.file(name + ".script").string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      std::string("DUCKISLE_CONTENT_DIR=") + DUCKISLE_CONTENT_DIR,
                                      std::string("DUCKISLE_GENERATED_DIR=") + DUCKISLE_GENERATED_DIR};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_", 0) == 0 || entry.rfind("DUCKISLE_", 0) == 0) continue;
    envText.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

game::JsonAES gameCipher() {
  game::JsonAES cipher;
  cipher.key = game::saveKeyFromSettings(std::string(DUCKISLE_CONTENT_DIR) + "/settings.json");
  return cipher;
}

nlohmann::json savedJson(const fs::path& file) {
  const auto text = gameCipher().JsonDecrypt(readAll(file));
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

// The first launch makes the farm, confirms this build's update notice and quits.
constexpr const char* kFirstLaunch = R"(wait 1.0
tapname updateNoticeOk
wait 0.5
quit
)";

// Both parents are ducks of the starting farm: the first duck01 (kind 1) and the duck02 (kind 2).
constexpr const char* kCompose = R"(wait 1.0
tapname Inven_director
wait 0.5
tapname duck01
wait 0.6
screenshot {DIR}/panel.png
tapname composeButton
wait 0.4
screenshot {DIR}/list.png
tapname candidate1
wait 0.4
screenshot {DIR}/confirm.png
tapname composeOk
wait 0.3
screenshot {DIR}/burst.png
wait 2.2
screenshot {DIR}/new_kind.png
tapname collectiongo
wait 0.5
screenshot {DIR}/book.png
tapname rewardbutton
wait 0.3
screenshot {DIR}/claimed.png
tapname collectionX
wait 0.4
tapname collectionGo
wait 0.4
tapname stamp5
wait 0.3
screenshot {DIR}/unobtained.png
tapname cafeTab
wait 0.3
screenshot {DIR}/cafe.png
tapname pagePlus
wait 0.3
screenshot {DIR}/pudding.png
quit
)";

std::string withDir(std::string script, const Workspace& space) {
  for (std::size_t at = script.find("{DIR}"); at != std::string::npos; at = script.find("{DIR}"))
    script.replace(at, 5, space.file("").string());
  return script;
}

void keepShots(const Workspace& space) {
  if (const char* keep = std::getenv("DUCKISLE_KEEP_SHOTS")) {
    for (const auto& shot : fs::directory_iterator(space.file("")))
      if (shot.path().extension() == ".png") fs::copy_file(shot.path(), fs::path(keep) / shot.path().filename(),
                                                           fs::copy_options::overwrite_existing);
  }
}

TEST(ComposeEndToEnd, TwoDucksMakeAThirdWhoseKindIsStampedInTheBookAndPaysItsReward) {
  Workspace space;
  ASSERT_EQ(playScript(space, "first", kFirstLaunch), 0);
  writeAll(space.data() / "duckUIdata.json", *gameCipher().JsonEncrypt(R"({"money":20000,"gem":100,"feed":60})"));

  ASSERT_EQ(playScript(space, "second", withDir(kCompose, space)), 0) << readAll(space.file("second.log"));
  keepShots(space);

  // The three ducks of the starting farm and the one composed.
  EXPECT_EQ(savedJson(space.data() / "chicknum.json")["chickNum"], 4);
  // The seed draws kind 3 for 500 coins; its stamp's reward is 1200 coins, claimed once.
  EXPECT_EQ(savedJson(space.data() / "duckUIdata.json")["money"], 20000 - 500 + 1200);
}

}  // namespace

// The real game binary on the offscreen video driver (frames of 0.05 s, so that the minute an egg
// takes passes quickly while a tap still lasts one short frame): a player opens the shop, buys two eggs
// from the egg tab, puts one down, watches its bubble count, waits for it, hatches it and meets
// the new kind. Taps are window pixels of a 1280 x 720 window, as read off the screenshots.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    path_ = fs::temp_directory_path() / ("duckisle-shop-e2e-" + std::to_string(seed()));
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
                                   "0.05", "--seed", "3", "--start-scene", "SampleScene", "--script",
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

// The first launch makes the farm and greets the player ("확인"); then it quits.
constexpr const char* kFirstLaunch = "wait 1.0\ntap 640 510\nwait 0.5\nquit\n";

constexpr const char* kShopAndHatch = R"(wait 1.0
# close the inventory panel
tap 1195 175
wait 0.5
# the shop building
tap 875 380
wait 0.5
screenshot {DIR}/tab1.png
tap 650 78
wait 0.4
screenshot {DIR}/tab2.png
tap 825 78
wait 0.4
screenshot {DIR}/tab3.png
tap 1000 78
wait 0.4
screenshot {DIR}/tab4.png
# the basic eggs, the normal egg, one more, buy with coins
tap 430 415
wait 0.4
screenshot {DIR}/basic_eggs.png
tap 200 327
wait 0.4
tap 780 410
wait 0.3
screenshot {DIR}/purchase.png
tap 640 515
wait 0.4
# close the shop, choose the eggs on the quick bar, put one down on the grass
tap 1175 73
wait 0.5
tap 390 660
wait 0.3
tap 330 420
wait 0.5
tap 330 390
wait 0.3
screenshot {DIR}/bubble.png
wait 61
screenshot {DIR}/ready.png
tap 330 390
wait 2.3
screenshot {DIR}/new_kind.png
quit
)";

TEST(ShopAndEggsEndToEnd, ABoughtEggIsPutDownHatchesAndItsKindIsAnnounced) {
  Workspace space;
  ASSERT_EQ(playScript(space, "first", kFirstLaunch), 0);
  // A wallet that can afford the eggs.
  writeAll(space.data() / "duckUIdata.json", *gameCipher().JsonEncrypt(R"({"money":20000,"gem":100,"feed":60})"));

  std::string script = kShopAndHatch;
  for (std::size_t at = script.find("{DIR}"); at != std::string::npos; at = script.find("{DIR}"))
    script.replace(at, 5, space.file("").string());
  ASSERT_EQ(playScript(space, "second", script), 0) << readAll(space.file("second.log"));

  EXPECT_EQ(savedJson(space.data() / "duckUIdata.json")["money"], 20000 - 2 * 800);
  // Three ducks of the starting farm and the one that hatched; no egg left on the field.
  EXPECT_EQ(savedJson(space.data() / "chicknum.json")["chickNum"], 4);
  EXPECT_EQ(savedJson(space.data() / "eggNum.json")["eggNum"], 0);
  const nlohmann::json inventory = savedJson(space.data() / "invendata.json");
  ASSERT_TRUE(inventory.is_array());
  EXPECT_EQ(inventory[0]["itemcode"], 3);
  EXPECT_EQ(inventory[0]["itemnum"], 2);  // the starting egg and two bought, one put down
  for (const char* shot : {"tab1.png", "tab2.png", "tab3.png", "tab4.png", "basic_eggs.png", "purchase.png",
                           "bubble.png", "ready.png", "new_kind.png"}) {
    ASSERT_TRUE(fs::exists(space.file(shot))) << shot;
    EXPECT_GT(fs::file_size(space.file(shot)), 10000u) << shot;
  }
}

}  // namespace

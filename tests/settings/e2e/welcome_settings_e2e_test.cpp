// The real game on the offscreen video driver: a farm saved an hour ago greets the player with
// what it did meanwhile; the gear opens the settings page, where music goes off and a save is
// asked for; the stored settings keep the switch for the next start. Set DUCKISLE_E2E_SHOTS to a
// folder to keep the screenshots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
#include "support/game_process.hpp"

namespace {

using e2e::GameRun;
using e2e::pixelAt;
using e2e::readAll;
using e2e::Rgb;
using e2e::Workspace;
namespace fs = std::filesystem;

GameRun play(const Workspace& space, const std::string& name, const std::string& script) {
  const fs::path scriptFile = space.file(name + ".script");
  std::ofstream(scriptFile) << script;
  // No version check: its page has end-to-end runs of its own.
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt",
                       "0.05", "--script", scriptFile.string()},
                      space.file(name + ".log"), {"DUCKISLE_CLOUD_DATABASE_URL="});
}

// The pages' cream card.
bool cream(Rgb c) { return c.r > 230 && c.g > 220 && c.b > 190; }

void keepShot(const fs::path& shot) {
  const char* folder = std::getenv("DUCKISLE_E2E_SHOTS");
  if (folder == nullptr || *folder == 0) return;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  fs::copy_file(shot, fs::path(folder) / shot.filename(), fs::copy_options::overwrite_existing, ignored);
}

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
  ASSERT_TRUE(store.writeSingle(savefile::J_savetime, "J_savetime", left));
  ASSERT_TRUE(store.writeSingle(savefile::chicknum, "chickNum", 3));
  ASSERT_TRUE(store.writeSingle(savefile::eggNum, "eggNum", 0));
  ASSERT_TRUE(store.writeValue(savefile::chickdata, ducks));
  ASSERT_TRUE(store.writeValue(savefile::eggdata, std::vector<game::EggData>{}));
  ASSERT_TRUE(store.writeValue(savefile::duckUIdata, wallet));
  ASSERT_TRUE(store.writeValue(savefile::housedata, house));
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
  ASSERT_TRUE(fs::exists(welcome));
  ASSERT_TRUE(fs::exists(settings));
  keepShot(welcome);
  keepShot(settings);
  EXPECT_TRUE(cream(pixelAt(welcome, kWelcomeX, kWelcomeY))) << "the welcome-back card is up";
  EXPECT_TRUE(cream(pixelAt(settings, kSettingsX, kSettingsY))) << "the settings card is up";

  const auto prefs = nlohmann::json::parse(readAll(space.data() / "prefs.json"));
  EXPECT_EQ(prefs.value("musicOff", -1), 1);
  EXPECT_EQ(prefs.value("soundEffectsOff", -1), 0);
  EXPECT_EQ(prefs.value("firstStart", -1), 1);
}

}  // namespace

// The real game binary on the offscreen video driver, played by input scripts: a first launch
// goes title screen → tutorial (skipped) → farm → greeting → quit, and a second launch on the same
// data folder goes straight to the farm and brings the saved farm back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "save/save_time.hpp"
#include "support/game_process.hpp"

namespace {

using e2e::decrypted;
using e2e::gameCipher;
using e2e::GameRun;
using e2e::readAll;
using e2e::Workspace;
using e2e::writeAll;
namespace fs = std::filesystem;

// Runs the game with `script` on the offscreen driver; its log (stderr) is kept.
GameRun playScript(const Workspace& space, const std::string& name, const std::string& script) {
  writeAll(space.file(name + ".script"), script);
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt",
                       "0.016667", "--script", space.file(name + ".script").string()},
                      space.file(name + ".log"));
}

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The save moment of the time file, checked for its exact shape.
std::int64_t savedMoment(const fs::path& data) {
  const auto text = decrypted(data / "J_savetime.json");
  EXPECT_TRUE(text.has_value()) << "the time file is missing or does not decrypt";
  if (!text) return 0;
  EXPECT_THAT(*text, ::testing::MatchesRegex(
                         R"(\{"J_savetime":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2})"
                         R"((\.[0-9]{1,7})?Z"\})"));
  const auto moment = nlohmann::json::parse(*text).at("J_savetime").get<std::string>();
  const auto seconds = game::SaveTime::parseSeconds(moment);
  EXPECT_TRUE(seconds.has_value()) << moment;
  return seconds.value_or(0);
}

// Window pixels (1280 x 720, origin top-left) of the controls the scripts press.
constexpr const char* kFirstLaunch = R"(# title screen, start button after one second
wait 1.2
tap 640 360
# the tutorial, left by its skip control: "건너뛰기"
wait 1.0
tapname skipButton
# the farm opens out of black and greets the new player: "확인"
wait 2.0
tap 640 510
wait 0.3
quit
)";

constexpr const char* kSecondLaunch = R"(wait 1.2
tap 640 360
wait 1.5
screenshot {SHOT}
quit
)";

TEST(EndToEnd, AFirstLaunchPlaysThroughAndTheNextOneRestoresTheFarm) {
  Workspace space;
  const std::int64_t before = nowSeconds();
  const GameRun first = playScript(space, "first", kFirstLaunch);
  const std::int64_t after = nowSeconds();
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_THAT(first.log, ::testing::Contains("1")) << "the title screen chose the tutorial";
  EXPECT_THAT(first.log, ::testing::Not(::testing::Contains("dataOn")));

  const auto prefs = nlohmann::json::parse(readAll(space.data() / "prefs.json"));
  // The first farm start also showed this build's update notice, once.
  EXPECT_EQ(prefs, nlohmann::json::parse(R"({"firstStart":1,"isTutorial":2,"isUpdate":80})"));
  const std::int64_t firstSave = savedMoment(space.data());
  EXPECT_GE(firstSave, before - 1);
  EXPECT_LE(firstSave, after + 1);

  // Change the saved wallet, ducks and inventory so that only a restore can bring them back.
  const fs::path wallet = space.data() / "duckUIdata.json";
  const auto walletText = decrypted(wallet);
  ASSERT_TRUE(walletText.has_value()) << "the first quit wrote the wallet";
  auto walletRecord = nlohmann::json::parse(*walletText);
  ASSERT_TRUE(walletRecord.contains("money"));
  walletRecord = {{"money", 4321}, {"gem", 55}, {"feed", 66}};
  writeAll(wallet, *gameCipher().JsonEncrypt(walletRecord.dump()));

  const fs::path duckFile = space.data() / "chickdata.json";
  const auto duckText = decrypted(duckFile);
  ASSERT_TRUE(duckText.has_value()) << "the first quit wrote the ducks";
  auto ducks = nlohmann::json::parse(*duckText);
  ASSERT_FALSE(ducks.empty()) << "a new farm has its starting ducks";
  ducks[0]["ducklevel"] = 7;
  ducks[0]["nowexp"] = 2;  // a gauge one short of the kind's three points
  writeAll(duckFile, *gameCipher().JsonEncrypt(ducks.dump()));

  const fs::path inventoryFile = space.data() / "invendata.json";
  auto inventory = nlohmann::json::array();
  inventory.push_back({{"itemOX", 1}, {"itemcode", 12}, {"itemnum", 5}, {"playeritem", 2}});
  inventory.push_back({{"itemOX", 1}, {"itemcode", 7}, {"itemnum", 2}, {"playeritem", 3}});
  for (int i = 2; i < 18; ++i)
    inventory.push_back({{"itemOX", 0}, {"itemcode", 0}, {"itemnum", 0}, {"playeritem", 0}});
  writeAll(inventoryFile, *gameCipher().JsonEncrypt(inventory.dump()));

  std::string second = kSecondLaunch;
  const std::string shot = space.file("second.png").string();
  second.replace(second.find("{SHOT}"), 6, shot);
  const GameRun again = playScript(space, "second", second);
  ASSERT_EQ(again.exitCode, 0);
  EXPECT_THAT(again.log, ::testing::Contains("dataOn"));
  EXPECT_THAT(again.log, ::testing::Contains("2")) << "the title screen chose the farm";
  EXPECT_GT(fs::file_size(shot), 0u);

  EXPECT_GE(savedMoment(space.data()), firstSave) << "the quit saved again";
  const auto restored = decrypted(wallet);
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(nlohmann::json::parse(*restored), walletRecord)
      << "the second farm was restored, not started anew";
  const auto restoredDucks = decrypted(duckFile);
  ASSERT_TRUE(restoredDucks.has_value());
  const auto duckList = nlohmann::json::parse(*restoredDucks);
  ASSERT_EQ(duckList.size(), ducks.size());
  for (std::size_t i = 0; i < ducks.size(); ++i) {
    for (const char* key : {"duckcode", "ducklevel", "nowexp", "chickOX"})
      EXPECT_EQ(duckList[i][key], ducks[i][key]) << "duck " << i << " " << key;
  }
  const auto restoredInventory = decrypted(inventoryFile);
  ASSERT_TRUE(restoredInventory.has_value());
  EXPECT_EQ(nlohmann::json::parse(*restoredInventory), inventory);
  EXPECT_EQ(nlohmann::json::parse(readAll(space.data() / "prefs.json")),
            nlohmann::json::parse(R"({"firstStart":1,"isTutorial":2,"isUpdate":80})"));
}

}  // namespace

// A returning farm with one medal earned and waiting: the player opens the achievement window,
// reads its guide, claims the medal through both reward pages, closes the window and buys one
// more duck place; the quit saves all of it.
constexpr const char* kClaimAndBuy = R"(wait 1.2
tap 640 360
wait 2.0
tapname achiveButton
wait 0.4
tapname next
wait 0.2
tapname next
wait 0.2
tapname ok
wait 0.3
tapname medalCell1_1
wait 0.2
tapname claimButton
wait 0.4
screenshot {SHOT}
tapname ok
wait 0.4
tapname ok
wait 0.4
tapname achiveX
wait 0.4
tapname animalnumButton
wait 0.4
tapname accept
wait 0.3
quit
)";

std::string medalList(std::size_t size, std::size_t earned) {
  auto list = nlohmann::json::array();
  for (std::size_t i = 0; i < size; ++i)
    list.push_back({{"nownum", i == earned ? 1 : 0}, {"percent", i == earned ? 100 : 0},
                    {"istrue", i == earned}, {"rewardcheck", false}});
  return list.dump();
}

TEST(EndToEnd, AMedalClaimedAndADuckPlaceBoughtAreThereAtTheNextStart) {
  Workspace space;
  writeAll(space.data() / "prefs.json", R"({"firstStart":1,"isTutorial":2,"isUpdate":80})");
  const auto put = [&](const char* name, const std::string& json) {
    writeAll(space.data() / name, *gameCipher().JsonEncrypt(json));
  };
  put("duckUIdata.json", R"({"money":1000,"gem":0,"feed":0})");
  put("medalcount.json", R"({"medalCount":3})");
  put("medallistdata1.json", medalList(18, 1));  // 하양 오리: 1500 coins and a seed unlock
  put("medallistdata2.json", medalList(12, 99));
  put("medallistdata3.json", medalList(6, 99));
  put("animalnum.json", R"({"animal":5})");

  std::string script = kClaimAndBuy;
  const std::string shot = space.file("claim.png").string();
  script.replace(script.find("{SHOT}"), 6, shot);
  const GameRun run = playScript(space, "claim", script);
  ASSERT_EQ(run.exitCode, 0) << (run.log.empty() ? "" : run.log.back());
  EXPECT_GT(fs::file_size(shot), 0u);

  const auto medals = decrypted(space.data() / "medallistdata1.json");
  ASSERT_TRUE(medals.has_value());
  EXPECT_EQ(nlohmann::json::parse(*medals)[1]["rewardcheck"], true);
  const auto wallet = decrypted(space.data() / "duckUIdata.json");
  ASSERT_TRUE(wallet.has_value());
  EXPECT_EQ(nlohmann::json::parse(*wallet)["money"], 1000 + 1500 - 500);
  const auto herd = decrypted(space.data() / "animalnum.json");
  ASSERT_TRUE(herd.has_value());
  EXPECT_EQ(nlohmann::json::parse(*herd), nlohmann::json::parse(R"({"animal":6})"));
}

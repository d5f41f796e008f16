// The real game binary on the offscreen video driver plays a harvest by name: put the bag
// away, pick up the tool, water a tile, choose the seed potatoes, plant them, look at the timer,
// wait, harvest; then set out a sapling (edit mode holds it until it is put down) and look at
// its timer, and open the windmill. The farm it
// quits with must hold exactly what the play put in.
//
// Set DUCKISLE_E2E_SHOTS to a folder to keep the screenshots of every stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "update/new_update_alert.hpp"

namespace {

using e2e::gameCipher;
using e2e::readAll;
using e2e::Workspace;
using e2e::writeAll;
namespace fs = std::filesystem;

int play(const Workspace& space, const std::string& script) {
  writeAll(space.file("farm.script"), script);
  // The screenshots land in the working folder.
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--start-scene",
                       "SampleScene", "--window", "1280x720", "--frame-dt", "0.1", "--seed", "3",
                       "--script", space.file("farm.script").string()},
                      space.file("game.log"), {}, space.root())
      .exitCode;
}

// A farm that was saved before (this build's update notice already seen): seed potatoes (3) in
// slot 0 and an apple sapling in slot 1.
void writeSavedFarm(const Workspace& space) {
  const nlohmann::json prefs = {{"firstStart", 1},
                                {"isTutorial", 2},
                                {game::setting::isUpdate, game::setting::kUpdateNoticeShown}};
  writeAll(space.data() / "prefs.json", prefs.dump());
  nlohmann::json slots = nlohmann::json::array();
  slots.push_back({{"itemOX", 1}, {"itemcode", 33}, {"itemnum", 3}, {"playeritem", 5}});
  slots.push_back({{"itemOX", 1}, {"itemcode", 59}, {"itemnum", 1}, {"playeritem", 8}});
  for (int i = 2; i < 18; ++i)
    slots.push_back({{"itemOX", 0}, {"itemcode", 0}, {"itemnum", 0}, {"playeritem", 0}});
  const auto sealed = gameCipher().JsonEncrypt(slots.dump());
  ASSERT_TRUE(sealed.has_value());
  writeAll(space.data() / "invendata.json", *sealed);
}

// The lattice point of row 3, column 7 and of row 5, column 2 (both free on that farm).
constexpr const char* kScript = R"(wait 0.5
screenshot 01_farm.png
tapname Inven_director
wait 0.3
tapname axeButton
wait 0.3
screenshot 02_tool.png
tapworld 4.91867 -6.80587
wait 0.3
screenshot 03_watered.png
tapname slot1_6_0
wait 0.2
tapname wetbottom
wait 0.5
screenshot 04_planted.png
tapname crop11
wait 0.5
screenshot 05_timer.png
tapname cross
wait 21
screenshot 06_second_stage.png
wait 10
screenshot 07_ripe.png
tapname crop11
wait 0.25
screenshot 08_harvest.png
wait 1
tapname slot1_6_1
wait 0.2
tapworld -1.70124 -5.07936
wait 0.5
screenshot 09_tree_held.png
tapname putDown
wait 0.3
tapname endbutton
wait 0.5
tapname tree59
wait 0.5
screenshot 10_tree_timer.png
tapname cross
wait 0.3
tapname windmill
wait 0.5
screenshot 11_windmill.png
quit
)";

TEST(HarvestEndToEnd, ToolTillPlantWaitHarvestOnTheRealGame) {
  Workspace space;
  writeSavedFarm(space);
  ASSERT_EQ(play(space, kScript), 0) << readAll(space.file("game.log"));

  const char* keep = std::getenv("DUCKISLE_E2E_SHOTS");
  for (const char* shot : {"01_farm.png", "02_tool.png", "03_watered.png", "04_planted.png", "05_timer.png",
                           "06_second_stage.png", "07_ripe.png", "08_harvest.png", "09_tree_held.png",
                           "10_tree_timer.png", "11_windmill.png"}) {
    EXPECT_TRUE(fs::exists(space.file(shot))) << shot;
    if (keep != nullptr) fs::copy_file(space.file(shot), fs::path(keep) / shot, fs::copy_options::overwrite_existing);
  }
  const std::string log = readAll(space.file("game.log"));
  EXPECT_EQ(log.find("no active object named"), std::string::npos) << log;

  // What the farm quit with: one seed planted, its potato harvested, the sapling set out.
  const auto saved = gameCipher().JsonDecrypt(readAll(space.data() / "invendata.json"));
  ASSERT_TRUE(saved.has_value());
  const auto slots = nlohmann::json::parse(*saved);
  int seeds = 0, potatoes = 0, saplings = 0;
  for (const auto& slot : slots) {
    if (slot["itemcode"] == 33) seeds += slot["itemnum"].get<int>();
    if (slot["itemcode"] == 11) potatoes += slot["itemnum"].get<int>();
    if (slot["itemcode"] == 59) saplings += slot["itemnum"].get<int>();
  }
  EXPECT_EQ(seeds, 2);
  EXPECT_EQ(potatoes, 1) << "seed potatoes give one potato and no extra";
  EXPECT_EQ(saplings, 0);
}

}  // namespace

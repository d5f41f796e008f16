// The tutorial in the real game binary, from the title screen to the new farm, tapped by object
// names only (the touch target stands on every step's spot), with a picture of every page group
// and of the farm it leads to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/game_process.hpp"

namespace {

namespace fs = std::filesystem;

std::string withDir(std::string script, const e2e::Workspace& space) {
  for (std::size_t at = script.find("{DIR}"); at != std::string::npos; at = script.find("{DIR}"))
    script.replace(at, 5, space.root().string());
  return script;
}

// Keeps the pictures where they can be looked at, when DUCKISLE_KEEP_SHOTS names a folder.
void keepShots(const e2e::Workspace& space) {
  const char* keep = std::getenv("DUCKISLE_KEEP_SHOTS");
  if (keep == nullptr) return;
  for (const auto& shot : fs::directory_iterator(space.root()))
    if (shot.path().extension() == ".png")
      fs::copy_file(shot.path(), fs::path(keep) / shot.path().filename(), fs::copy_options::overwrite_existing);
}

int brightness(const e2e::Rgb& c) { return c.r + c.g + c.b; }

TEST(TutorialEndToEnd, PlaysFromTheTitleScreenToANewFarmByNamesOnly) {
  e2e::Workspace space("duckisle-tutorial");
  e2e::writeAll(space.file("tutorial.script"), withDir(e2e::readAll(DUCKISLE_TUTORIAL_SCRIPT), space));
  const e2e::GameRun run = e2e::runGame(
      {DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt", "0.05", "--window",
       "1280x720", "--seed", "5", "--script", space.file("tutorial.script").string()},
      space.file("tutorial.log"));
  keepShots(space);
  ASSERT_EQ(run.exitCode, 0) << e2e::readAll(space.file("tutorial.log"));

  // Every step's tap hit the object it is about, in order.
  std::vector<std::string> hits;
  for (std::size_t i = 0; i + 1 < run.log.size(); ++i)
    if (run.log[i] == "True") hits.push_back(run.log[i + 1]);
  EXPECT_THAT(hits, ::testing::ElementsAre("axeButton", "bottom", "slot1_6_0", "wetbottom", "crop11", "tree59",
                                           "windmill", "make", "close", "duck01", "feedButton", "feedButton",
                                           "feedButton", "feedButton", "feedButton", "feedButton", "house",
                                           "collect", "slot1_6_5", "bottom", "egg3", "collectiongo",
                                           "collectionX", "editButton", "slot1_6_4", "bottom", "bottom",
                                           "endbutton"));

  for (const char* shot : {"farming_1_tool.png", "pages_1.png", "pages_2.png", "pages_3.png", "pages_4.png",
                           "pages_4_last.png", "new_farm.png"})
    EXPECT_TRUE(fs::exists(space.file(shot))) << shot;
  // The first spotlight is open over the tool button (bottom left) and dark elsewhere.
  EXPECT_GT(brightness(e2e::pixelAt(space.file("farming_1_tool.png"), 245, 600)),
            brightness(e2e::pixelAt(space.file("farming_1_tool.png"), 640, 420)) + 60);
  // Each page group's panel is up in the middle of the screen: the page's cream.
  for (const char* shot : {"pages_1.png", "pages_2.png", "pages_3.png", "pages_4.png"}) {
    const e2e::Rgb panel = e2e::pixelAt(space.file(shot), 330, 420);
    EXPECT_GT(panel.r, 220) << shot;
    EXPECT_GT(panel.g, 210) << shot;
  }

  // The farm that follows started new, and the tutorial waits for its greeting to be confirmed.
  const std::string prefs = e2e::readAll(space.data() / "prefs.json");
  const auto settings = nlohmann::json::parse(prefs);
  EXPECT_EQ(settings.value("firstStart", -1), 1) << prefs;
  EXPECT_EQ(settings.value("isTutorial", -1), 1) << prefs;
  const nlohmann::json wallet = e2e::savedJson(space.data() / "duckUIdata.json");
  ASSERT_FALSE(wallet.is_null());
  EXPECT_EQ(wallet.value("money", -1), 500) << wallet.dump();
}

}  // namespace

// The real game binary on the offscreen video driver against a loopback database: a newer
// published version brings the update page up over the farm (looked at through a screenshot),
// the running version brings nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "update/loopback_database.hpp"

namespace {

using e2e::GameRun;
using e2e::pixelAt;
using e2e::Rgb;
using e2e::Workspace;
namespace fs = std::filesystem;

// First launch: title screen, tutorial hand-over, the farm's greeting, this build's notice;
// then the farm a little later, when the check has had its second. The greeting is tapped
// once the farm has been built step by step and the greeting's pop-in is over.
constexpr const char* kScript = R"(wait 1.2
tapname startButton
wait 1.2
tapname skipButton
wait 3
tapname confirm
wait 0.4
tapname updateNoticeOk
wait 2
screenshot {SHOT}
quit
)";

GameRun play(const Workspace& space, const std::string& name, const std::string& databaseRoot,
         const fs::path& shot) {
  std::string script = kScript;
  script.replace(script.find("{SHOT}"), 6, shot.string());
  const fs::path scriptFile = space.file(name + ".script");
  std::ofstream(scriptFile) << script;
  return e2e::runGame({DUCKISLE_GAME_BINARY, "--data-dir", space.data().string(), "--frame-dt",
                       "0.05", "--script", scriptFile.string()},
                      space.file(name + ".log"),
                      {"DUCKISLE_CLOUD_DATABASE_URL=" + databaseRoot});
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
  EXPECT_TRUE(panelCream(pixelAt(shot, kPanelX, kPanelY))) << "the update page is up";
}

void expectNoPage(const std::string& root) {
  Workspace space;
  const fs::path shot = space.file("farm.png");
  const GameRun run = play(space, "same", root, shot);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_FALSE(panelCream(pixelAt(shot, kPanelX, kPanelY))) << "the farm, no page";
}

TEST(UpdatePageEndToEnd, TheRunningVersionLeavesTheFarmAlone) {
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-N1":{"appVersion":"131","url":"https://store.example/duckisle"}})");
  expectNoPage(database.rootUrl());
  EXPECT_EQ(database.requests(), std::vector<std::string>{"GET /appInfo.json"});
}

TEST(UpdatePageEndToEnd, NoDatabaseLeavesTheFarmAlone) { expectNoPage(updatetest::refusedRootUrl()); }

}  // namespace

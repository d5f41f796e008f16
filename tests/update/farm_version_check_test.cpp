// The farm scene's own version check and sky: the check reads the database named by the app
// settings, its page comes up over the farm, the notice shows once, and the clouds drift.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/engine.hpp"
#include "fx/cloud.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "support/engine_fixture.hpp"
#include "update/loopback_database.hpp"
#include "update/new_update_alert.hpp"
#include "update/update_check.hpp"

namespace {

using namespace std::chrono_literals;

// The content is loaded from disk once for the whole test program. Each farm then gets its own
// copy, so the address set for one test does not reach the next.
std::shared_ptr<const game::GameContent> contentReading(const std::string& root) {
  static const game::GameContent loaded = game::loadGameContent(DUCKISLE_CONTENT_DIR);
  auto copy = std::make_shared<game::GameContent>(loaded);
  copy->cloudDatabaseUrl = root;
  return copy;
}

class FarmVersionCheck : public testsupport::EngineFixture {
 protected:
  FarmVersionCheck() { engine::setLogEcho(false); }

  game::FarmScene& buildFarm(const std::string& root) {
    engine::Scene& scene = game().makeActiveScene("SampleScene");
    return game::buildFarmScene(scene, contentReading(root));
  }

  game::UpdateCheck& checkOf(game::FarmScene& farm) {
    return *farm.scene->find("UpdateCheck")->getComponent<game::UpdateCheck>();
  }
};

TEST_F(FarmVersionCheck, ANewerPublishedVersionBringsUpTheUpdatePageOverTheFarm) {
  // With the notice marked as already shown, the update page is the only one of the two that can
  // come up here.
  game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  updatetest::LoopbackDatabase database;
  database.answer(R"({"-N1":{"appVersion":"132","url":"https://store.example/duckisle"}})");
  game::FarmScene& farm = buildFarm(database.rootUrl());
  game::UpdateCheck& check = checkOf(farm);
  frame();
  // The read runs in real time while frame() moves game time, so the limit is taken from the wall
  // clock and the short sleeps give the reply time to arrive.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (check.readPending() && std::chrono::steady_clock::now() < deadline) {
    frame();
    std::this_thread::sleep_for(2ms);
  }
  // A finished read does not show the page yet: the compare waits for its own moment in game time,
  // about a second after the start.
  advance(1.2f);
  engine::GameObject* page = farm.pageCanvas->findChild("updatePage");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(check.URL, "https://store.example/duckisle");
  EXPECT_EQ(database.requests(), std::vector<std::string>{"GET /appInfo.json"});
}

TEST_F(FarmVersionCheck, OfflineTheFarmPlaysOnWithNoPageAndTheNoticeShowsOnce) {
  game::FarmScene& farm = buildFarm(updatetest::refusedRootUrl());
  frames(3);
  engine::GameObject* notice = farm.pageCanvas->findChild("updateNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeSelf());
  // The value is stored as the notice appears, with no tap on it needed.
  EXPECT_EQ(game().settings().getInt(game::setting::isUpdate), 80);
  ASSERT_NE(farm.cameraDrag, nullptr);
  EXPECT_FALSE(farm.cameraDrag->activeSelf()) << "the camera holds still under the notice";
  // Two seconds of game time take the farm past the compare, which has no version to work with
  // after a refused connection.
  advance(2.0f);
  EXPECT_FALSE(farm.pageCanvas->findChild("updatePage")->activeSelf());
}

TEST_F(FarmVersionCheck, TheFarmsCloudsDriftAStepAFrame) {
  // An empty address means no read is started, so the drift is measured without a server.
  game::FarmScene& farm = buildFarm("");
  frames(2);
  engine::GameObject* sky = farm.field->findChild("clouds");
  ASSERT_NE(sky, nullptr);
  ASSERT_GT(sky->childCount(), 0u);
  std::vector<float> before;
  for (engine::GameObject* puff : sky->children()) before.push_back(puff->position().x);
  frames(100);
  for (std::size_t i = 0; i < sky->childCount(); ++i) {
    // The drift goes by frames: 100 frames at 0.003 each move a cloud 0.3 along x from where it
    // stood after the first two frames.
    EXPECT_NEAR(sky->child(i)->position().x - before[i], 100 * 0.003f, 1e-3f);
  }
}

}  // namespace

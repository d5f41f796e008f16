// The catalogues are read on a thread of their own while the window comes up: the content read
// ahead is the content read on the spot (the farm built from it shows the same first frame), and
// a broken catalogue still stops the start with the same error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/catalog_error.hpp"
#include "save/cycle/scene_names.hpp"
#include "scenes/game_content.hpp"
#include "scenes/game_scenes.hpp"
#include "support/engine_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// What a first frame of the farm shows, as text: every sprite's picture and place, every UI
// element's picture or text.
std::vector<std::string> shown(const engine::RecordedFrame& frame) {
  std::vector<std::string> lines;
  for (const auto& sprite : frame.sprites) {
    lines.push_back(sprite.picture + " " + std::to_string(sprite.rect.cx) + " " + std::to_string(sprite.rect.cy));
  }
  for (const auto& element : frame.ui) lines.push_back(element.picture + "|" + element.text);
  return lines;
}

class ContentAhead : public testsupport::EngineFixture {
 protected:
  void restartOnEmptyFolder() {
    restart();
    for (const auto& entry : fs::directory_iterator(dataPath())) fs::remove_all(entry.path());
    restart();
  }
  // The farm's first shown frame and the number of objects of its scene, the scenes registered
  // from `content`.
  std::vector<std::string> firstFarmFrame(std::shared_ptr<const game::GameContent> content, size_t& objects) {
    game::registerGameScenes(game(), std::move(content));
    game().scenes().loadScene(std::string(game::scenename::farm));
    for (int i = 0; i < 10 && game().scenes().activeSceneName() != game::scenename::farm; ++i) frame();
    frame();
    objects = game().activeScene()->objectCount();
    return shown(backend().lastFrame());
  }
};

TEST_F(ContentAhead, TheFarmBuiltFromContentReadAheadShowsWhatContentReadOnTheSpotShows) {
  auto ahead = game::loadGameContentAhead(DUCKISLE_CONTENT_DIR);
  const auto content = ahead.get();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->artDir, std::string(DUCKISLE_CONTENT_DIR) + "/art");
  EXPECT_FALSE(content->saveKey.empty());

  size_t aheadObjects = 0, directObjects = 0;
  const auto fromAhead = firstFarmFrame(content, aheadObjects);
  // The same first start again, on an empty data folder (the game going leaves its settings).
  game().scenes().loadScene(std::string(game::scenename::loading));
  frame();
  restartOnEmptyFolder();
  const auto fromDirect =
      firstFarmFrame(std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR)), directObjects);
  EXPECT_GT(aheadObjects, 100u);
  EXPECT_EQ(aheadObjects, directObjects);
  ASSERT_FALSE(fromAhead.empty());
  EXPECT_EQ(fromAhead, fromDirect);
}

TEST(ContentAheadErrors, ABrokenCatalogueStopsTheStartWithTheSameErrorAsReadingItOnTheSpot) {
  const fs::path folder = fs::temp_directory_path() / ("duckisle-content-ahead-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::copy(DUCKISLE_CONTENT_DIR, folder, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
  // The first catalogue file found, cut off in the middle.
  fs::path broken;
  for (const auto& entry : fs::directory_iterator(folder / "data")) {
    if (entry.path().extension() == ".json") {
      broken = entry.path();
      break;
    }
  }
  ASSERT_FALSE(broken.empty());
  fs::resize_file(broken, fs::file_size(broken) / 2);

  std::string direct, ahead;
  try {
    game::loadGameContent(folder.string());
  } catch (const game::catalog::CatalogError& error) {
    direct = error.what();
  }
  auto reading = game::loadGameContentAhead(folder.string());
  try {
    reading.get();
  } catch (const game::catalog::CatalogError& error) {
    ahead = error.what();
  }
  fs::remove_all(folder);
  EXPECT_FALSE(direct.empty()) << "a cut catalogue was taken";
  EXPECT_EQ(ahead, direct);
}

}  // namespace

// The island's last level-up in the real farm scene, headless:
// - BM_IslandUpToLevel5: the level-up itself (lattice laid out for 18 × 18, 325 tiles laid, the
//   fence moved, the scenery swapped), from a level-4 island each time;
// - BM_FrameAfterIslandUp: the frame right after it, which removes the 257 old tiles and starts
//   the 325 new ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "field/bottomprefqb.hpp"
#include "field/jsonfielddata.hpp"
#include "progress/island/levelupbutton.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"

namespace {

const std::shared_ptr<const game::GameContent>& content() {
  static const auto loaded = std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return loaded;
}

class Island {
 public:
  Island()
      : folder_(std::filesystem::temp_directory_path() /
                ("duckisle-island-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
    engine::setLogEcho(false);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 3;
    game_ = std::make_unique<engine::Game>(backend_, options);
    farm_ = &game::buildFarmScene(game_->makeActiveScene("SampleScene"), content());
    game_->runFrame(1.0f / 60);
    control_ = farm_->saveKeeper->islandup->getComponent<game::levelupbutton>();
  }
  ~Island() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Back to a level-4 island with its 257 tiles, the old ones gone.
  void toLevel4() {
    game::jsonfielddata& grid = *control_->fielddata;
    grid.datadef(17, static_cast<int>(grid.basicfield.fieldposition.size()) - 1);
    control_->fieldmaker->bottommake(257);
    grid.nowlevel = 4;
    control_->nowlevel = 4;
    game_->runFrame(1.0f / 60);
  }
  game::levelupbutton& control() { return *control_; }
  engine::Game& game() { return *game_; }

 private:
  std::filesystem::path folder_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::FarmScene* farm_ = nullptr;
  game::levelupbutton* control_ = nullptr;
};

void BM_IslandUpToLevel5(benchmark::State& state) {
  Island island;
  for (auto _ : state) {
    state.PauseTiming();
    island.toLevel4();
    state.ResumeTiming();
    island.control().islandup();
  }
  if (island.control().gridLevel() != 5) state.SkipWithError("the island did not reach level 5");
}
BENCHMARK(BM_IslandUpToLevel5)->Unit(benchmark::kMillisecond);

void BM_FrameAfterIslandUp(benchmark::State& state) {
  Island island;
  for (auto _ : state) {
    state.PauseTiming();
    island.toLevel4();
    island.control().islandup();
    state.ResumeTiming();
    island.game().runFrame(1.0f / 60);
  }
}
BENCHMARK(BM_FrameAfterIslandUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

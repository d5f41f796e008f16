// Opening the shop in the real farm scene (every entry of every tab is built with the farm):
// a finger down and up on the shop building, the dispatcher's opening steps, and the frame
// that draws the open panel. The first opening also wakes the panel's parts for the first
// time; the later ones are what a player sees every visit. Heap allocations are counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/headless/headless_backend.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "support/alloc_counter.hpp"
#include "update/new_update_alert.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;

const std::shared_ptr<const game::GameContent>& content() {
  static const auto loaded = std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return loaded;
}

class Farm {
 public:
  Farm()
      : folder_(std::filesystem::temp_directory_path() / ("duckisle-shop-bench-" + std::to_string(std::rand()))) {
    std::filesystem::create_directories(folder_);
    engine::setLogEcho(false);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 1;
    game_ = std::make_unique<engine::Game>(backend_, options);
    game_->settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
    farm_ = &game::buildFarmScene(game_->makeActiveScene("SampleScene"), content());
    game_->runFrame(kFrame);
    // Put the inventory away, as a player does before tapping the field.
    tap(widgetPoint(*farm_->inventory->findChild("close")));
    for (int i = 0; i < 30; ++i) game_->runFrame(kFrame);
    panel_ = farm_->pageCanvas->findChild("shopPanel");
    shop_ = farm_->field->findChild("shopBuilding");
  }
  ~Farm() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Down, a frame, up, a frame: the second frame dispatches the tap and draws the panel.
  void openShop() { tap(shopPoint()); }
  // The camera zooms back when the shop opens, so the building's point is taken each time.
  engine::Vec2 shopPoint() const {
    const engine::Vec3 base = shop_->position();
    return game_->activeScene()->mainCamera()->worldToScreen({base.x, base.y + 0.1f, 0});
  }
  void closeShop() {
    panel_->setActive(false);
    for (int i = 0; i < 30; ++i) game_->runFrame(kFrame);  // the camera's zoom settles
  }
  bool shopOpen() const { return panel_->activeInHierarchy(); }

 private:
  void tap(engine::Vec2 point) {
    backend_.touchDown(0, point.x, point.y);
    game_->runFrame(kFrame);
    backend_.touchUp(0, point.x, point.y);
    game_->runFrame(kFrame);
  }
  engine::Vec2 widgetPoint(const engine::GameObject& widget) { return widget.scene().ui().screenCentreOf(widget); }

  std::filesystem::path folder_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::FarmScene* farm_ = nullptr;
  engine::GameObject* panel_ = nullptr;
  engine::GameObject* shop_ = nullptr;
};

void BM_OpenShopFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto farm = std::make_unique<Farm>();
    state.ResumeTiming();
    farm->openShop();
    state.PauseTiming();
    if (!farm->shopOpen()) {
      state.SkipWithError("the shop did not open");
      break;
    }
    farm.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenShopFirstTime)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenShopAgain(benchmark::State& state) {
  Farm farm;
  farm.openShop();
  farm.closeShop();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::allocationCount();
    farm.openShop();
    allocations += bench::allocationCount() - before;
    state.PauseTiming();
    if (!farm.shopOpen()) {
      state.SkipWithError("the shop did not open");
      break;
    }
    farm.closeShop();
    state.ResumeTiming();
  }
  state.counters["allocs_per_open"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenShopAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// One object held in edit mode and stepped across a field of 300 placed decorations on 400
// ground tiles: the cost of one fixed step (physics overlaps and the footprint's own bookkeeping)
// right after each lattice step, against a step of the same field with nothing moving. Heap
// allocations per step are counted; the goal is none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "catalog/item_catalog.hpp"
#include "engine/engine.hpp"
#include "engine/platform/atomic_file.hpp"
#include "field/drag_collision.hpp"
#include "field/ground_tile_prefab.hpp"
#include "field/jsonfielddata.hpp"
#include "field/placeable_prefabs.hpp"
#include "support/alloc_counter.hpp"

namespace {

constexpr int kSide = 20;
constexpr int kPlaced = 300;

class CrowdedField {
 public:
  CrowdedField()
      : folder_(std::filesystem::temp_directory_path() / "duckisle-field-bench"),
        kinds_(game::catalog::loadItemCatalog(nlohmann::json::parse(
            engine::readWholeFile(std::string(DUCKISLE_CONTENT_DIR) + "/data/items.json")
                .value_or("{}")))) {
    std::filesystem::create_directories(folder_);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    game_ = std::make_unique<engine::Game>(backend_, options);
    engine::Scene& scene = game_->makeActiveScene("bench");
    engine::GameObject& camera = scene.createObject("camera");
    camera.setLocalPosition({0, -8, -10});
    camera.addComponent<engine::Camera>();
    engine::GameObject& tiles = scene.createObject("tiles");
    engine::GameObject& items = scene.createObject("items");
    const engine::PrefabPtr tile = game::makeGroundTilePrefab();
    const engine::PrefabPtr bench = game::makePlaceablePrefab(kinds_.byCode(7), nullptr);
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column)
        engine::instantiate(tile, tiles, game::latticePoint(row, column));
    // Three of every four tiles of the first rows hold a bench; the held one walks row 10.
    int placed = 0;
    for (int row = 0; row < kSide && placed < kPlaced; ++row)
      for (int column = 0; column < kSide && placed < kPlaced; ++column) {
        if ((row * kSide + column) % 4 == 3) continue;
        const engine::Vec3 at = game::latticePoint(row, column);
        engine::instantiate(bench, items, {at.x, at.y, -3});
        ++placed;
      }
    const engine::Vec3 start = game::latticePoint(10, 0);
    held_ = &engine::instantiate(bench, items, {start.x, start.y, -3});
    game_->runFrame(1.0f / 60);
    game_->runFixedSteps(2);
    footprint_ = held_->getComponent<game::dragcollision>();
    footprint_->setMoving(true);
  }
  ~CrowdedField() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // One lattice step along the row, back and forth, then the fixed step that judges it.
  void stepHeld() {
    column_ += direction_;
    if (column_ == kSide - 1 || column_ == 0) direction_ = -direction_;
    const engine::Vec3 at = game::latticePoint(10, column_);
    held_->setPosition({at.x, at.y, -3});
    game_->runFixedSteps(1);
  }
  void stepStill() { game_->runFixedSteps(1); }
  bool blocked() const { return !footprint_->posbool; }

 private:
  std::filesystem::path folder_;
  game::catalog::ItemCatalog kinds_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  engine::GameObject* held_ = nullptr;
  game::dragcollision* footprint_ = nullptr;
  int column_ = 0;
  int direction_ = 1;
};

void BM_DragStepOver300Placed(benchmark::State& state) {
  CrowdedField field;
  for (int i = 0; i < 200; ++i) field.stepHeld();  // every overlap list at its working size
  const long long before = bench::allocationCount();
  std::int64_t steps = 0, blocked = 0;
  for (auto _ : state) {
    field.stepHeld();
    ++steps;
    blocked += field.blocked() ? 1 : 0;
  }
  state.counters["allocs/step"] = static_cast<double>(bench::allocationCount() - before) /
                                  static_cast<double>(steps);
  state.counters["blocked share"] = static_cast<double>(blocked) / static_cast<double>(steps);
}
BENCHMARK(BM_DragStepOver300Placed)->Unit(benchmark::kMicrosecond);

void BM_StillStepOfTheSameField(benchmark::State& state) {
  CrowdedField field;
  for (int i = 0; i < 50; ++i) field.stepStill();
  const long long before = bench::allocationCount();
  std::int64_t steps = 0;
  for (auto _ : state) {
    field.stepStill();
    ++steps;
  }
  state.counters["allocs/step"] = static_cast<double>(bench::allocationCount() - before) /
                                  static_cast<double>(steps);
}
BENCHMARK(BM_StillStepOfTheSameField)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

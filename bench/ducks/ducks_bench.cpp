// A farm of 16 wandering, fed ducks on the level-1 island: the fixed step over a simulated hour
// (wall time and heap allocations per step; the goal is none) and the save and load routines of
// the ducks and the house.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/house.hpp"
#include "ducks/house_builder.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/engine.hpp"
#include "field/ground_builder.hpp"
#include "field/jsonfielddata.hpp"
#include "save/cycle/jsonsave.hpp"
#include "support/alloc_counter.hpp"

namespace {

// The same count sizes the catalogue and the flock: duck i is copied from template i, so both
// loops in BenchFarm must run over the same number.
constexpr int kDucks = 16;
// An hour is 3600 s, so 180000 steps stand for 0.02 s each. With another step length the run would
// no longer cover an hour and coins_per_hour would mislead.
constexpr int kHourOfSteps = 180000;

// Builds a made-up catalogue entry whose values follow from the code: code 3 gives duckGold_h 180
// and the picture ducks/duck03_chick. Picture numbers are padded to two digits, the name's number
// is not.
game::catalog::DuckKind kindOf(int code) {
  game::catalog::DuckKind kind;
  kind.duckcode = code;
  kind.duckname = fmt::format("오리{}", code);
  kind.duckGold_h = 60 * code;
  kind.feed = 10800;
  kind.chickPicture = fmt::format("ducks/duck{:02}_chick", code);
  kind.grownPicture = fmt::format("ducks/duck{:02}_grown", code);
  kind.chickSounds = {"chick1", "chick2", "chick3"};
  kind.duckSounds = {"quack1", "quack2", "quack3"};
  return kind;
}

// A headless game holding one farm: ground with its tiles and fence, the wallet, the house and
// sixteen ducks spread over the lattice, each with more than an hour of food.
class BenchFarm {
 public:
  // The clock's tick count in the folder name keeps one farm's records apart from those of another
  // run. The folder is created before the game that uses it as its data folder.
  BenchFarm()
      : folder_(std::filesystem::temp_directory_path() /
                fmt::format("duckisle-ducks-bench-{}", std::chrono::steady_clock::now().time_since_epoch().count())) {
    std::filesystem::create_directories(folder_);
    engine::setLogEcho(false);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 7;
    game_ = std::make_unique<engine::Game>(backend_, options);
    engine::Scene& scene = game_->makeActiveScene("bench");
    scene.createObject("Main Camera").addComponent<engine::Camera>();
    engine::GameObject& canvas = engine::createCanvas(scene, "Canvas");
    engine::GameObject& field = scene.createObject("field");
    game::buildGround(field);
    engine::GameObject& hud = engine::createWidget(canvas, "duckUI", {2560, 1440});
    const game::WalletHud wallet = game::buildWalletHud(hud, {100, 1, 10});
    const game::HousePanel panel = game::buildHousePanel(canvas, *wallet.coins, 0, 0);
    house_ = panel.coinHouse;

    auto links = std::make_shared<game::DuckSceneLinks>();
    links->coinObj = house_;
    engine::GameObject& catalogues = scene.createObject("catalogues");
    catalogues.setActive(false);
    templates_ = &scene.createObject("chickdatalist", &catalogues);
    // Codes start at 1 but children at 0, so the template for code 1 is child 0, which the copying
    // loop below relies on.
    for (int code = 1; code <= kDucks; ++code)
      engine::instantiate(game::makeDuckPrefab(kindOf(code), links), *templates_);
    collection_ = &scene.createObject("chickobjlist", &field);
    // Ducks stand on every second lattice point, four to a column, so no two share one: duck 0 is
    // at (2, 1), duck 5 at (4, 3) and duck 15 at (8, 7).
    for (int i = 0; i < kDucks; ++i) {
      game::duckCondition* duck = game::copyDuck(*templates_->child(static_cast<std::size_t>(i)),
                                                 *collection_, game::latticePoint(2 + (i / 4) * 2, 1 + (i % 4) * 2));
      // The first value cycles from 1 to 6, so duck 5 gets 6 and duck 6 gets 1 again.
      game::applyDuckProgress(*duck, {1 + i % 6, 0, 4000.0f, false});
    }

    engine::GameObject& keeperHolder = scene.createObject("jsonsave");
    keeperHolder.setActive(false);
    keeper_ = &keeperHolder.addComponent<game::jsonsave>();
    keeper_->chickobjlist = collection_;
    keeper_->chickdatalist = templates_;
    keeper_->houseobj = panel.window;
    keeper_->housebody = &field;
    game_->runFrame(0.02f);  // starts: tiles are laid, ducks settle
  }
  ~BenchFarm() {
    // The game goes first, since the folder being deleted is its data folder. The error_code
    // overload keeps a failed delete from throwing out of the destructor.
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::Game& game() { return *game_; }
  game::jsonsave& keeper() { return *keeper_; }
  engine::GameObject& collection() { return *collection_; }
  game::house& coinHouse() { return *house_; }

  void feedEveryDuck(float seconds) {
    for (engine::GameObject* member : collection_->children())
      if (auto* duck = member->getComponent<game::duckCondition>()) duck->fullfeed = seconds;
  }

  // Removes every duck restored by a load, as the next restart would.
  void dropRestored(std::size_t keep) {
    // Expects restored ducks to sit after the first keep children: with keep 16, indices 16 and up
    // go. The loop walks the live child list, so it counts on destroy leaving that list alone
    // until the zero-length frame below.
    const auto& members = collection_->children();
    for (std::size_t i = keep; i < members.size(); ++i) collection_->scene().destroy(*members[i]);
    game_->runFrame(0);
  }

 private:
  std::filesystem::path folder_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::house* house_ = nullptr;
  engine::GameObject* templates_ = nullptr;
  engine::GameObject* collection_ = nullptr;
  game::jsonsave* keeper_ = nullptr;
};

void BM_HourOfProduction(benchmark::State& state) {
  BenchFarm farm;
  long long allocated = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // One pass uses up 3600 of the 4000 s of food, so without this refill the second hour would
    // run out after its first 400 s.
    farm.feedEveryDuck(4000);
    // Zeroing the coins makes coins_per_hour the yield of the last hour alone, not the sum of all
    // iterations.
    farm.coinHouse().coin = 0;
    state.ResumeTiming();
    const long long before = bench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    farm.game().runFixedSteps(kHourOfSteps);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocated += bench::allocationCount() - before;
    benchmark::DoNotOptimize(farm.coinHouse().coin);
  }
  const double steps = static_cast<double>(state.iterations()) * kHourOfSteps;
  state.counters["allocs_per_step"] = static_cast<double>(allocated) / steps;
  state.counters["allocs_total"] = static_cast<double>(allocated);
  // Total seconds over total steps: 0.72 s for two iterations, or 360000 steps, would give 2 µs.
  state.counters["us_per_step"] = seconds * 1e6 / steps;
  state.counters["coins_per_hour"] = farm.coinHouse().coin;
}
BENCHMARK(BM_HourOfProduction)->Iterations(2)->Unit(benchmark::kMillisecond);

// One fixed step of the same farm, for a quick figure without the hour.
void BM_FixedStep(benchmark::State& state) {
  BenchFarm farm;
  long long allocated = 0;
  for (auto _ : state) {
    // The count is read on both sides of the step, so allocations made by the benchmark loop
    // itself stay out of the figure.
    const long long before = bench::allocationCount();
    farm.game().runFixedSteps(1);
    allocated += bench::allocationCount() - before;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

void BM_chicksave(benchmark::State& state) {
  BenchFarm farm;
  // No frame runs between iterations, so each save starts from the same flock.
  for (auto _ : state) benchmark::DoNotOptimize(farm.keeper().chicksave());
}
BENCHMARK(BM_chicksave)->Unit(benchmark::kMicrosecond);

void BM_chickload(benchmark::State& state) {
  BenchFarm farm;
  // The load needs records on disk, so they are written once before timing starts.
  if (!farm.keeper().chicksave()) state.SkipWithError("could not write the duck records");
  // Taken before the first load, this is the boundary between the farm's own ducks and the
  // restored ones.
  const std::size_t kept = farm.collection().childCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(farm.keeper().chickload().ok());
    // Each load adds ducks to the collection. Dropping them untimed keeps the flock from growing
    // with each iteration and the cleanup out of the result.
    state.PauseTiming();
    farm.dropRestored(kept);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_chickload)->Unit(benchmark::kMicrosecond);

void BM_housesave(benchmark::State& state) {
  BenchFarm farm;
  for (auto _ : state) benchmark::DoNotOptimize(farm.keeper().housesave());
}
BENCHMARK(BM_housesave)->Unit(benchmark::kMicrosecond);

void BM_houseload(benchmark::State& state) {
  BenchFarm farm;
  if (!farm.keeper().chicksave() || !farm.keeper().housesave())
    state.SkipWithError("could not write the records");
  const std::size_t kept = farm.collection().childCount();
  // Set ahead of both loads, so either one that reads it sees 1800.
  farm.keeper().Totalsecond = 1800;
  // The ducks are restored once and stay in place through the loop, so each houseload runs against
  // the same collection. They are dropped only after timing ends.
  if (!farm.keeper().chickload().ok()) state.SkipWithError("could not read the duck records");
  for (auto _ : state) benchmark::DoNotOptimize(farm.keeper().houseload().ok());
  farm.dropRestored(kept);
}
BENCHMARK(BM_houseload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The inventory's busiest operations on a headless farm: one unit onto a stack (with its medal
// counting), restoring a full inventory of 18 stacks of 10000 units from its file, a tap on a
// field of 100 tiles with ducks on it, and a frame of the open duck panel. Heap allocations are
// counted per operation; the goal for the panel's frame is none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/farm_state.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/feeding.hpp"
#include "ducks/money.hpp"
#include "ducks/panel/duck_panel_page.hpp"
#include "ducks/panel/duckfeedslider.hpp"
#include "engine/engine.hpp"
#include "engine/platform/atomic_file.hpp"
#include "touch/ray_camera.hpp"
#include "items/inventory_page.hpp"
#include "support/alloc_counter.hpp"
#include "items/item_catalogue_list.hpp"
#include "items/slot.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_board.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/invendata.hpp"
#include "save/save_file_names.hpp"
#include "catalog/duck_catalog.hpp"
#include "catalog/item_catalog.hpp"

namespace {

nlohmann::json contentDocument(const char* file) {
  const auto text = engine::readWholeFile(std::string(DUCKISLE_CONTENT_DIR) + "/data/" + file);
  return nlohmann::json::parse(text.value_or("{}"));
}

// A headless farm with the real inventory, catalogue, medal lists, duck panel and save keeper.
class Farm {
 public:
  Farm()
      : folder_(std::filesystem::temp_directory_path() /
                ("duckisle-items-bench-" + std::to_string(std::rand()))),
        kinds_(game::catalog::loadItemCatalog(contentDocument("items.json"))),
        ducks_(game::catalog::loadDuckCatalog(contentDocument("ducks.json"))) {
    std::filesystem::create_directories(folder_);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 1;
    game_ = std::make_unique<engine::Game>(backend_, options);
    build(game_->makeActiveScene("bench"));
    game_->runFrame(1.0f / 60);
  }
  ~Farm() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::Game& game() { return *game_; }
  game::rayCamera& dispatcher() { return *dispatcher_; }
  game::jsonsave& keeper() { return *keeper_; }
  game::InventoryPage& page() { return page_; }
  game::DuckPanelPage& panel() { return panel_; }
  engine::GameObject& icon(int code) { return *catalogue_.icons.at(static_cast<std::size_t>(code - 1)); }
  int category(int code) const { return kinds_.byCode(code).category; }
  game::duckCondition& firstDuck() { return *ducksOnField_.front(); }

 private:
  void build(engine::Scene& scene) {
    engine::Scene::BuildBatch batch(scene);
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.setLocalPosition({0, 0, -10});
    cameraObject.addComponent<engine::Camera>();
    dispatcher_ = &cameraObject.addComponent<game::rayCamera>();
    dispatcher_->farm = &farm_;
    engine::GameObject& hud = engine::createCanvas(scene, "Canvas");
    engine::GameObject& pages = engine::createCanvas(scene, "Pages", 10);
    engine::GameObject& catalogues = scene.createObject("catalogues");
    catalogues.setActive(false);
    engine::GameObject& itemdatalist = scene.createObject("itemdatalist", &catalogues);
    catalogue_ = game::buildItemCatalogueList(itemdatalist, kinds_);
    medals_ = game::buildMedalBoard(scene.createObject("achievements"), farm_);
    for (auto& list : medals_.medals)
      for (game::medal* m : list) m->maxnum = 1000000;
    dispatcher_->medallist2 = medals_.lists[1];
    dispatcher_->medallist3 = medals_.lists[2];
    page_ = game::buildInventoryPage(hud, pages, *dispatcher_);
    page_.panel->setActive(false);
    engine::GameObject& keeperObject = scene.createObject("jsonsave");
    keeper_ = &keeperObject.addComponent<game::jsonsave>();
    keeper_->jsonAES.key = "bench key";
    keeper_->inventory = page_.panel;
    keeper_->raycamera = dispatcher_;
    keeper_->itemdatalist = &itemdatalist;
    buildField(scene, pages);
  }

  void buildField(engine::Scene& scene, engine::GameObject& pages) {
    engine::GameObject& field = scene.createObject("field");
    engine::GameObject& ground = scene.createObject("ground", &field);
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        engine::GameObject& tile = scene.createObject("tile", &ground);
        tile.setTag("bottom");
        tile.setPosition({-4.5f + column, -4.5f + row, -1});
        tile.addComponent<engine::SpriteRenderer>("world/tile").sortingOrder = 101;
        engine::Collider::addBox(tile, {1.0f, 1.0f}).setTrigger(true);
      }
    }
    engine::GameObject& wallet = scene.createObject("wallet");
    auto* feed = &wallet.addComponent<game::feeding>();
    feed->feednum = 1000000;
    panel_ = game::buildDuckPanelPage(pages, feed, &wallet.addComponent<game::money>(), "사료가 부족해요!");
    auto links = std::make_shared<game::DuckSceneLinks>();
    game::linkDuckPanel(panel_, *links);
    engine::GameObject& collection = scene.createObject("chickobjlist", &field);
    dispatcher_->duckparent = &collection;
    for (int i = 0; i < 16; ++i) {
      engine::GameObject& copy = engine::instantiate(
          game::makeDuckPrefab(ducks_.kinds.at(static_cast<std::size_t>(i)), links), collection,
          {-4.0f + static_cast<float>(i % 4) * 2.0f, -3.0f + static_cast<float>(i / 4) * 2.0f, -1});
      ducksOnField_.push_back(copy.getComponent<game::duckCondition>());
    }
  }

  std::filesystem::path folder_;
  game::catalog::ItemCatalog kinds_;
  game::catalog::DuckCatalog ducks_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::FarmState farm_;
  game::rayCamera* dispatcher_ = nullptr;
  game::jsonsave* keeper_ = nullptr;
  game::InventoryPage page_;
  game::DuckPanelPage panel_;
  game::ItemCatalogueList catalogue_;
  game::MedalBoard medals_;
  std::vector<game::duckCondition*> ducksOnField_;
};

void emptyInventory(Farm& farm) {
  for (game::slot* box : farm.page().slots) {
    if (box->itemOX != 1) continue;
    box->itemNum = 1;
    box->ItemManager();
  }
  farm.game().runFrame(1.0f / 60);  // the icons go at the end of the frame
}

void BM_AdditemOntoAStack(benchmark::State& state) {
  Farm farm;
  const int peach = 15;  // counted by six medals
  farm.dispatcher().Additem(peach, &farm.icon(peach), farm.category(peach));
  const long long before = bench::allocationCount();
  long calls = 0;
  for (auto _ : state) {
    if (farm.page().slots[0]->itemNum >= 9999) farm.page().slots[0]->itemNum = 1;
    benchmark::DoNotOptimize(farm.dispatcher().Additem(peach, &farm.icon(peach), farm.category(peach)));
    ++calls;
  }
  state.counters["allocs/call"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_AdditemOntoAStack);

void BM_InvenloadFullInventory(benchmark::State& state) {
  Farm farm;
  std::vector<game::invendata> saved;
  for (int code = 1; code <= 18; ++code) saved.push_back({1, code, 10000, farm.category(code)});
  if (!farm.keeper().saveStore().writeValue(game::savefile::invendata, saved)) {
    state.SkipWithError("the inventory file could not be written");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    emptyInventory(farm);
    state.ResumeTiming();
    benchmark::DoNotOptimize(farm.keeper().invenload().ok());
  }
  state.counters["units"] = 18 * 10000;
}
BENCHMARK(BM_InvenloadFullInventory)->Unit(benchmark::kMillisecond);

void BM_TapOnAFieldOfTilesAndDucks(benchmark::State& state) {
  Farm farm;
  farm.dispatcher().start();
  engine::Camera* camera = farm.game().activeScene()->mainCamera();
  // A tile nobody stands on: the tap looks at every collider under the point and does nothing.
  const engine::Vec2 point = camera->worldToScreen({3.5f, 3.5f, -1});
  long taps = 0;
  long long allocated = 0;
  for (auto _ : state) {
    // Between two taps the game steps its physics at least once, as it does every frame. Only
    // the tap is timed, by hand: pausing the benchmark's timer costs more than a tap itself.
    farm.game().runFixedSteps(1);
    const long long before = bench::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    farm.dispatcher().dispatchTap(point);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    allocated += bench::allocationCount() - before;
    ++taps;
  }
  state.counters["allocs/tap"] = static_cast<double>(allocated) / static_cast<double>(taps);
}
// A fixed count: a manual-time benchmark would otherwise run steps until half a second of taps.
BENCHMARK(BM_TapOnAFieldOfTilesAndDucks)->UseManualTime()->Iterations(20000)->Unit(benchmark::kNanosecond);

void BM_DuckPanelFrame(benchmark::State& state) {
  Farm farm;
  game::duckCondition& shown = farm.firstDuck();
  shown.feed = 1 << 30;
  shown.fullfeed = 1.0e8f;
  shown.duckinfo();
  game::duckfeedslider& panel = *farm.panel().slider;
  const long long before = bench::allocationCount();
  long frames = 0;
  for (auto _ : state) {
    panel.timedef(1.0f / 60);
    ++frames;
  }
  // The clock's texts change once a second of game time: 1 frame in 60 rewrites them.
  state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_DuckPanelFrame);

}  // namespace

BENCHMARK_MAIN();

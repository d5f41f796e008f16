// A field of 60 growing crops and 12 fruit trees on the real farm scene, one crop's and one
// tree's timer panel open: the per-frame cost of all their timers (ns per object; the goal is
// no heap allocation at all once warm). The labels of the two open panels are rewritten as
// their seconds change, as in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "farming/appletree.hpp"
#include "farming/seeditem.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "support/alloc_counter.hpp"

namespace {

constexpr int kCrops = 60;
constexpr int kTrees = 12;
constexpr float kFrame = 1.0f / 60.0f;

class BusyField {
 public:
  BusyField()
      : folder_(std::filesystem::temp_directory_path() /
                fmt::format("duckisle-farming-bench-{}", std::chrono::steady_clock::now().time_since_epoch().count())) {
    std::filesystem::create_directories(folder_);
    engine::setLogEcho(false);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 11;
    game_ = std::make_unique<engine::Game>(backend_, options);
    auto content = std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
    engine::Scene& scene = game_->makeActiveScene("SampleScene");
    farm_ = &game::buildFarmScene(scene, content);
    game_->runFrame(kFrame);

    // Crops of the two long classes, so none ripens while timed; trees of every kind.
    const int longCrops[] = {12, 13, 14, 15, 16};
    for (int i = 0; i < kCrops; ++i) {
      const engine::Vec3 at = game::latticePoint(i / 10, i % 10);
      const int produce = longCrops[i % 5];
      engine::GameObject* kind = farm_->cropdatalist->child(static_cast<std::size_t>(produce - 11));
      engine::GameObject& crop = engine::instantiate(kind->prefab(), *farm_->cropitemlist, {at.x, at.y, -3});
      crops_.push_back(crop.getComponent<game::seeditem>());
    }
    for (int i = 0; i < kTrees; ++i) {
      const engine::Vec3 at = game::latticePoint(6 + i / 4, 2 + (i % 4) * 2);
      engine::GameObject* entry = game::catalogueEntryOf(*farm_->itemdatalist, 59 + i % 4);
      const auto* record = game::catalogueIconOf(*entry)->getComponent<game::item>();
      engine::GameObject& tree = engine::instantiate(record->ItemPrefab, *farm_->treeitemlist, {at.x, at.y, -3});
      trees_.push_back(tree.getComponent<game::appletree>());
    }
    game_->runFrame(kFrame);
    // One panel of each kind open, so one crop and one tree also write their labels.
    crops_.front()->UItrue();
    crops_.front()->UIbool = true;
    trees_.front()->UIbool = true;
    trees_.front()->UIdef();
    game_->runFrame(kFrame);
  }
  ~BusyField() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Every crop's and every tree's frame, as the scene's update pass runs them.
  void timers(float dt) {
    for (game::seeditem* crop : crops_) crop->update(dt);
    for (game::appletree* tree : trees_) tree->update(dt);
  }
  // Ten more minutes on every countdown, so a long run never lets one finish.
  void windBack() {
    for (game::seeditem* crop : crops_) crop->time += 600;
    for (game::appletree* tree : trees_) tree->time += 600;
  }
  engine::Game& game() { return *game_; }
  std::size_t objects() const { return crops_.size() + trees_.size(); }
  bool allGrowing() const {
    for (const game::seeditem* crop : crops_)
      if (!crop->farmbool) return false;
    for (const game::appletree* tree : trees_)
      if (tree->applegrowOX) return false;
    return true;
  }

 private:
  std::filesystem::path folder_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::FarmScene* farm_ = nullptr;
  std::vector<game::seeditem*> crops_;
  std::vector<game::appletree*> trees_;
};

void BM_CropAndTreeTimersPerFrame(benchmark::State& state) {
  BusyField field;
  for (int i = 0; i < 120; ++i) field.timers(kFrame);  // warm: labels written, caches filled
  const long long before = bench::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    field.timers(kFrame);
    if (++frames % 36000 == 0) field.windBack();
  }
  const long long allocations = bench::allocationCount() - before;
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(frames) * static_cast<double>(field.objects()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(field.objects());
  if (!field.allGrowing()) state.SkipWithError("a crop or tree finished while timed");
}
BENCHMARK(BM_CropAndTreeTimersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

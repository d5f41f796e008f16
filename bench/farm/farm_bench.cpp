// The full farm of tools/farmgen (16 ducks, 18 inventory stacks and every other record that
// exists so far) restored into the real farm scene, headless:
// - BM_FullFarmSavePass: the whole save pass, as pausing or quitting runs it (wall and CPU; the
//   CPU includes the kernel's time in the syncs);
// - BM_FullFarmSavePassInMemory: the same pass into a folder held in memory, our own CPU alone
//   (records, JSON text, cipher, the set's commit);
// - BM_FullFarmLoadPass / BM_FullFarmLoadPassInMemory: the load pass alone on a farm scene built
//   but not started, from the disk and from memory;
// - BM_SameBytesWrittenAsOneSet: the same files' bytes encrypted and committed as one set with
//   the same syncs, the floor the save pass is compared with (target: the pass ≤ 2× this);
// - BM_chicksaveFullFarm: the duck records alone;
// - BM_FullFarmFirstFrame: the frame that starts the restored farm (its load pass and every
//   component's start), an upper bound of the load pass; BM_FullFarmFirstFrameIsland5 the same
//   on the top-level island;
// - BM_FullFarmFrame: one later frame at 60 Hz (update, fixed steps, draw list; no SDL), and
//   BM_FullFarmFrameIsland5 the same on the top-level island;
// - BM_boxsaveFullBox: the storage box records alone (all 69 places holding stacks);
// - BM_BoxPageOpenAndClose: opening the full box (its save pass included) and closing it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "farmgen.hpp"
#include "items/box/box.hpp"
#include "items/box/boxmanager.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_set.hpp"
#include "save/save_store.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "support/alloc_counter.hpp"

namespace {

const std::shared_ptr<const game::GameContent>& content() {
  static const auto loaded = std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return loaded;
}

// A data folder holding the generated farm, and a headless game with the farm scene built in
// it (not yet started unless asked).
// With `inMemory` the save files are copied into a folder held in memory and the keeper reads
// and writes there: the same passes with no kernel work, so our own CPU time shows alone.
class FullFarm {
 public:
  explicit FullFarm(bool start = true, bool inMemory = false, const farmgen::FarmSize& size = {})
      : folder_(std::filesystem::temp_directory_path() /
                ("duckisle-farm-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {
    engine::setLogEcho(false);
    result_ = farmgen::writeFarm(folder_.string(), *content(), size);
    engine::GameOptions options;
    options.dataDir = folder_.string();
    options.seed = 3;
    game_ = std::make_unique<engine::Game>(backend_, options);
    farm_ = &game::buildFarmScene(game_->makeActiveScene("SampleScene"), content());
    if (inMemory) {
      const std::string data = game_->dataFolder().path();
      const std::string prefix = data.ends_with('/') ? data.substr(0, data.size() - 1) : data;
      for (const game::SaveFile& file : game::savefile::all)
        if (auto bytes = game::diskSaveFiles().read(prefix + std::string(file.name)))
          memory_.files()[prefix + std::string(file.name)] = std::move(*bytes);
      farm_->saveKeeper->files = &memory_;
    }
    if (start) game_->runFrame(1.0f / 60);
  }
  ~FullFarm() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool ok() const { return result_.ok; }
  engine::Game& game() { return *game_; }
  game::FarmScene& farm() { return *farm_; }
  const std::filesystem::path& folder() const { return folder_; }
  game::MemorySaveFiles& memory() { return memory_; }

 private:
  std::filesystem::path folder_;
  game::MemorySaveFiles memory_;
  farmgen::FarmGenResult result_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  game::FarmScene* farm_ = nullptr;
};

void BM_FullFarmSavePass(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  for (auto _ : state) farm.farm().saveKeeper->Save();
  if (farm.farm().saveKeeper->lastSaveFailed()) state.SkipWithError("the save pass failed");
  state.counters["files"] = static_cast<double>(std::distance(std::filesystem::directory_iterator(farm.folder()),
                                                              std::filesystem::directory_iterator{}));
}
BENCHMARK(BM_FullFarmSavePass)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same pass into a folder in memory: building the records, their JSON text, the cipher and
// the set's commit, without the kernel's writes and syncs.
void BM_FullFarmSavePassInMemory(benchmark::State& state) {
  FullFarm farm(true, true);
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  for (auto _ : state) farm.farm().saveKeeper->Save();
  if (farm.farm().saveKeeper->lastSaveFailed()) state.SkipWithError("the save pass failed");
  std::size_t bytes = 0;
  for (const auto& [path, stored] : farm.memory().files()) bytes += stored.size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullFarmSavePassInMemory)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// The load pass alone, as the keeper's start runs it, on a farm scene built but not started:
// reading, deciphering and parsing every file and restoring every record into the scene.
void loadPassOnce(benchmark::State& state, bool inMemory, const farmgen::FarmSize& size) {
  state.PauseTiming();
  auto farm = std::make_unique<FullFarm>(false, inMemory, size);
  if (!farm->ok()) return state.SkipWithError("the farm could not be generated");
  state.ResumeTiming();
  farm->farm().saveKeeper->Load();
  state.PauseTiming();
  if (farm->farm().chickobjlist->childCount() < static_cast<std::size_t>(size.ducks))
    state.SkipWithError("the farm was not restored");
  farm.reset();
  state.ResumeTiming();
}

void BM_FullFarmLoadPass(benchmark::State& state) {
  for (auto _ : state) loadPassOnce(state, false, {});
}
BENCHMARK(BM_FullFarmLoadPass)->Unit(benchmark::kMillisecond)->Iterations(30)->MeasureProcessCPUTime()->UseRealTime();

void BM_FullFarmLoadPassInMemory(benchmark::State& state) {
  for (auto _ : state) loadPassOnce(state, true, {});
}
BENCHMARK(BM_FullFarmLoadPassInMemory)->Unit(benchmark::kMillisecond)->Iterations(30)->MeasureProcessCPUTime()->UseRealTime();

void BM_SameBytesWrittenAsOneSet(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  farm.farm().saveKeeper->Save();
  game::JsonAES cipher;
  cipher.key = content()->saveKey;
  const game::SaveStore store(farm.folder().string(), cipher);
  // The JSON texts the pass just wrote, for every envelope file there is.
  std::vector<std::pair<std::string, std::string>> texts;
  for (const game::SaveFile& file : game::savefile::all)
    if (auto text = store.readJsonText(file)) texts.emplace_back(std::string(file.name), *text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    game::SaveSetCommit set(farm.folder().string(), game::diskSaveFiles());
    bytes = 0;
    for (const auto& [name, text] : texts) {
      auto stored = store.storedForm(text, game::SaveForm::envelope);
      bytes += stored->size();
      set.stage(name, std::move(*stored));
    }
    if (!set.commit()) return state.SkipWithError("the set could not be committed");
  }
  state.counters["files"] = static_cast<double>(texts.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SameBytesWrittenAsOneSet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_chicksaveFullFarm(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  for (auto _ : state) benchmark::DoNotOptimize(farm.farm().saveKeeper->chicksave());
}
BENCHMARK(BM_chicksaveFullFarm)->Unit(benchmark::kMicrosecond);

void firstFrames(benchmark::State& state, const farmgen::FarmSize& size) {
  for (auto _ : state) {
    state.PauseTiming();
    auto farm = std::make_unique<FullFarm>(false, false, size);
    state.ResumeTiming();
    farm->game().runFrame(1.0f / 60);
    state.PauseTiming();
    if (farm->farm().chickobjlist->childCount() < static_cast<std::size_t>(size.ducks))
      state.SkipWithError("the farm was not restored");
    if (farm->farm().saveKeeper->islandlevel != size.island) state.SkipWithError("the island was not restored");
    farm.reset();
    state.ResumeTiming();
  }
}

void BM_FullFarmFirstFrame(benchmark::State& state) { firstFrames(state, {}); }
BENCHMARK(BM_FullFarmFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same on the top-level island: the load pass replays four level-ups, and the frame ends by
// taking down whatever they built and threw away.
void BM_FullFarmFirstFrameIsland5(benchmark::State& state) {
  farmgen::FarmSize size;
  size.island = 5;
  firstFrames(state, size);
}
BENCHMARK(BM_FullFarmFirstFrameIsland5)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FullFarmFrame(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  for (int i = 0; i < 10; ++i) farm.game().runFrame(1.0f / 60);
  const long long before = bench::allocationCount();
  for (auto _ : state) farm.game().runFrame(1.0f / 60);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullFarmFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the island at its top level (an 18 × 18 lattice and its ground tiles),
// the full farm spread over it.
void BM_FullFarmFrameIsland5(benchmark::State& state) {
  farmgen::FarmSize size;
  size.island = 5;
  FullFarm farm(true, false, size);
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  if (farm.farm().saveKeeper->islandlevel != 5) return state.SkipWithError("the island was not restored at level 5");
  for (int i = 0; i < 10; ++i) farm.game().runFrame(1.0f / 60);
  const long long before = bench::allocationCount();
  for (auto _ : state) farm.game().runFrame(1.0f / 60);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullFarmFrameIsland5)->Unit(benchmark::kMicrosecond);

}  // namespace

void BM_boxsaveFullBox(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  for (auto _ : state) benchmark::DoNotOptimize(farm.farm().saveKeeper->boxsave());
}
BENCHMARK(BM_boxsaveFullBox)->Unit(benchmark::kMicrosecond);

void BM_BoxPageOpenAndClose(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  auto* storage = farm.farm().saveKeeper->boxobjlist->getComponent<game::box>();
  for (auto _ : state) {
    storage->boxdef();
    storage->manager->clickX();
    // The icons the page let go of are removed at the end of a frame.
    state.PauseTiming();
    farm.game().runFrame(0.0f);
    state.ResumeTiming();
  }
  if (storage->itemarray[68].itemOX != 1) state.SkipWithError("the box was not restored full");
}
BENCHMARK(BM_BoxPageOpenAndClose)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The field of the full farm (300 placed objects, 60 crops, 12 trees and the two buildings):
// its four save routines, its three restore routines, and the same JSON texts put into the
// envelope and written raw, file by file, for the ratio.
constexpr game::SaveFile kFieldFiles[] = {game::savefile::itemNum,  game::savefile::itemdata2, game::savefile::cropnum,
                                          game::savefile::cropdata, game::savefile::treenum,   game::savefile::treedata,
                                          game::savefile::windmilldata, game::savefile::shopdata};

void BM_FieldRecordsSave(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  game::jsonsave& keeper = *farm.farm().saveKeeper;
  for (auto _ : state) {
    if (!keeper.itemsave() || !keeper.cropsave() || !keeper.treesave() || !keeper.buildingsave())
      return state.SkipWithError("a field file could not be written");
  }
  state.counters["placed"] = static_cast<double>(farm.farm().itemlistobj->childCount());
  state.counters["crops"] = static_cast<double>(farm.farm().cropitemlist->childCount());
  state.counters["trees"] = static_cast<double>(farm.farm().treeitemlist->childCount());
}
BENCHMARK(BM_FieldRecordsSave)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FieldFilesRawEncryptAndWrite(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  game::JsonAES cipher;
  cipher.key = content()->saveKey;
  const game::SaveStore store(farm.folder().string(), cipher);
  std::vector<std::pair<game::SaveFile, std::string>> texts;
  for (const game::SaveFile& file : kFieldFiles)
    if (auto text = store.readJsonText(file)) texts.emplace_back(file, *text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& [file, text] : texts) {
      bytes += text.size();
      if (!store.writeText(file, text)) return state.SkipWithError("a file could not be written");
    }
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FieldFilesRawEncryptAndWrite)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FieldRecordsLoad(benchmark::State& state) {
  FullFarm farm;
  if (!farm.ok()) return state.SkipWithError("the farm could not be generated");
  game::FarmScene& scene = farm.farm();
  game::jsonsave& keeper = *scene.saveKeeper;
  const auto clear = [&] {
    for (engine::GameObject* parent : {scene.itemlistobj, scene.cropitemlist, scene.treeitemlist})
      for (engine::GameObject* child : parent->children()) parent->scene().destroy(*child);
    farm.game().runFrame(0.0f);
  };
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    state.ResumeTiming();
    if (!keeper.itemload().ok() || !keeper.cropload().ok() || !keeper.treeload().ok() || !keeper.buildingload().ok())
      return state.SkipWithError("a field file did not load");
  }
  state.counters["placed_and_ground"] = static_cast<double>(scene.itemlistobj->childCount());
  state.counters["crops"] = static_cast<double>(scene.cropitemlist->childCount());
  state.counters["trees"] = static_cast<double>(scene.treeitemlist->childCount());
}
BENCHMARK(BM_FieldRecordsLoad)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();

// One fixed step over a thousand objects with a trivial component: time per object and heap
// allocations per step. Allocations are counted by replacing the global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/engine.hpp"
#include "support/alloc_counter.hpp"


namespace {

struct Ticker : engine::Component {
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};

struct BenchFolder {
  std::string path = (std::filesystem::temp_directory_path() / ("duckisle-bench-" + std::to_string(::getpid()))).string();
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

// A headless game with one empty active scene, its data in a folder of its own.
struct BenchGame {
  BenchFolder folder;
  engine::HeadlessBackend backend;
  engine::Game game{backend, optionsFor(folder)};
  engine::Scene& scene = game.makeActiveScene("bench");

  static engine::GameOptions optionsFor(const BenchFolder& folder) {
    engine::GameOptions options;
    options.dataDir = folder.path;
    return options;
  }
};

// Runs one fixed step per iteration and reports the allocations per step and the time per item.
void timeFixedSteps(benchmark::State& state, engine::Game& game, double itemsPerStep,
                    const char* perItemCounter) {
  const long long before = bench::allocationCount();
  for (auto _ : state) game.runFixedSteps(1);
  const long long made = bench::allocationCount() - before;
  const double steps = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(made) / steps;
  state.counters[perItemCounter] = benchmark::Counter(
      steps * itemsPerStep, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void fixedStepOverObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchGame bench;
  engine::Game& game = bench.game;
  engine::Scene& scene = bench.scene;
  for (int i = 0; i < count; ++i) scene.createObject(std::to_string(i)).addComponent<Ticker>();
  game.runFixedSteps(3);  // starts run and lists settle before measuring

  timeFixedSteps(state, game, count, "ns_per_object");
}

BENCHMARK(fixedStepOverObjects)->Arg(1000);

// Colliders that follow moving objects, and sensors that keep overlapping them: the step also
// syncs bodies, steps the world and hands out trigger calls.
struct Walker : engine::Component {
  float phase = 0;
  void fixedUpdate() override {
    phase += 0.02f;
    gameObject().setLocalPosition({static_cast<float>(static_cast<int>(phase * 10) % 3) * 0.01f, 0, 0});
  }
  void onTriggerStay(engine::Collider&) override { ++stays; }
  int stays = 0;
};

void fixedStepWithColliders(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchGame bench;
  engine::Game& game = bench.game;
  engine::Scene& scene = bench.scene;
  for (int i = 0; i < count; ++i) {
    auto& row = scene.createObject(std::to_string(i));
    row.setLocalPosition({static_cast<float>(i % 20) * 3, static_cast<float>(i / 20) * 3, 0});
    auto& o = scene.createObject("walker", &row);
    o.addComponent<Walker>();
    engine::Collider::addCircle(o, 0.5f).setTrigger(i % 2 == 0);
    auto& fence = scene.createObject("fence", &row);
    fence.setLocalPosition({0.6f, 0, 0});
    engine::Collider::addBox(fence, {0.5f, 0.5f});
  }
  game.runFixedSteps(10);

  timeFixedSteps(state, game, count * 2.0, "ns_per_collider");
}

BENCHMARK(fixedStepWithColliders)->Arg(100);

// A whole frame with a thousand sprites: update, sort and hand the draw list to the backend.
void frameWithSprites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchGame bench;
  engine::Game& game = bench.game;
  engine::Scene& scene = bench.scene;
  scene.createObject("camera").addComponent<engine::Camera>();
  for (int i = 0; i < count; ++i) {
    auto& o = scene.createObject(std::to_string(i));
    o.setLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
    o.addComponent<engine::SpriteRenderer>("ducks/duck01").sortingOrder = 400 - i % 97;
  }
  for (int i = 0; i < 3; ++i) game.runFrame(1.0f / 60);

  const long long before = bench::allocationCount();
  for (auto _ : state) game.runFrame(1.0f / 60);
  const long long made = bench::allocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

BENCHMARK(frameWithSprites)->Arg(1000);

// The interface side of a frame: painting three canvases of nested widgets, a hit test and the
// frame of a deep widget, the way a frame with a finger down asks for them.
void interfacePaintAndHitTest(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  BenchGame bench;
  engine::Scene& scene = bench.scene;
  engine::GameObject* deepest = nullptr;
  for (int c = 0; c < 3; ++c) {
    engine::GameObject& canvas = engine::createCanvas(scene, "canvas" + std::to_string(c), 10 - 3 * c);
    for (int i = 0; i < rows; ++i) {
      engine::GameObject& row = engine::createWidget(canvas, "row", {400, 60},
                                                     {0, static_cast<float>(i * 70 - rows * 35)});
      row.addComponent<engine::Image>("ui/row");
      engine::GameObject& label = engine::createWidget(row, "label", {300, 50});
      label.addComponent<engine::Text>("label", 30);
      engine::GameObject& button = engine::createWidget(label, "button", {80, 50}, {150, 0});
      button.addComponent<engine::Image>("ui/button");
      button.addComponent<engine::Button>();
      deepest = &button;
    }
  }
  engine::UiSystem& ui = scene.ui();
  std::vector<engine::UiDraw> draws;
  for (int i = 0; i < 3; ++i) {
    draws.clear();
    ui.collectDraw(draws);
  }

  const long long before = bench::allocationCount();
  int n = 0;
  for (auto _ : state) {
    draws.clear();
    ui.collectDraw(draws);
    benchmark::DoNotOptimize(ui.hitTest({static_cast<float>(n++ % 400 - 200), 0}));
    engine::UiFrame frame;
    benchmark::DoNotOptimize(ui.frameOf(*deepest, frame));
  }
  const long long made = bench::allocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  state.counters["draws"] = static_cast<double>(draws.size());
}

BENCHMARK(interfacePaintAndHitTest)->Arg(20);

}  // namespace

BENCHMARK_MAIN();

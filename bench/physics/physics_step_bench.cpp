// Cost of the fixed step and of the two queries on a farm-sized world, with the heap
// allocations each step makes (the goal is none once the world has settled).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "support/alloc_counter.hpp"


namespace {

using engine::physics::BodyId;
using engine::physics::PhysicsWorld;
using engine::physics::ShapeDef;
using engine::physics::ShapeKind;
using engine::physics::Vec2;

constexpr int kColumns = 20;

// Index 23 lands in column 3 of row 1, at (3.6, 1.2).
Vec2 gridPlace(int i) {
  return {static_cast<float>(i % kColumns) * 1.2f, static_cast<float>(i / kColumns) * 1.2f};
}

// Half the bodies are fences and decorations, half are walking animals with a sensor each.
struct Farm {
  PhysicsWorld world;
  std::vector<BodyId> walkers;

  explicit Farm(int bodies) {
    for (int i = 0; i < bodies; ++i) {
      const bool walker = i % 2 == 1;
      // Bodies 2k and 2k + 1 share grid place k, so each walker starts on top of a box. The last
      // argument is true for every third walker: i = 1, 7, 13 and so on.
      const BodyId body = world.createBody(nullptr, gridPlace(i / 2), 0, walker && i % 6 == 1);
      ShapeDef shape;
      shape.kind = walker ? ShapeKind::Capsule : ShapeKind::Box;
      shape.size = walker ? Vec2{0.5f, 1.0f} : Vec2{1.0f, 1.0f};
      shape.sensor = walker;
      // The boxes' layer 4 is the one that obstacleProbe's mask `1u << 4` selects; walkers stay on
      // layer 0.
      shape.layer = walker ? 0 : 4;
      world.addShape(body, shape);
      if (walker) walkers.push_back(body);
    }
  }

  void tick(int n) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      // Walker i was created at this same place, and offsets are taken from it, not from the last
      // position, so nobody drifts. With n = 6 and i = 3 the offset is 9 % 8 = 1, or 0.1; after
      // 0.7 it returns to 0.
      const Vec2 home = gridPlace(static_cast<int>(i));
      const float dx = static_cast<float>((n + static_cast<int>(i)) % 8) * 0.1f;
      world.setTransform(walkers[i], {home.x + dx, home.y}, 0);
    }
    world.step(0.02f);
  }
};

void stepWithMovingSensors(benchmark::State& state) {
  Farm farm(static_cast<int>(state.range(0)));
  // Sixteen ticks run the eight-step walk twice, so each offset has occurred before counting
  // starts, and restarting n at 0 continues the cycle unbroken.
  for (int n = 0; n < 16; ++n) farm.tick(n);
  const long before = bench::allocationCount();
  int n = 0;
  for (auto _ : state) {
    farm.tick(n++);
    benchmark::DoNotOptimize(farm.world.events().data());
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  // The list's size after the last tick, not an average over iterations.
  state.counters["events"] = static_cast<double>(farm.world.events().size());
}
BENCHMARK(stepWithMovingSensors)->Arg(200)->Arg(1000);

void obstacleProbe(benchmark::State& state) {
  Farm farm(200);
  farm.tick(0);
  int n = 0;
  for (auto _ : state) {
    // 200 bodies fill exactly 100 grid places, so the modulo keeps each query at an occupied one.
    const Vec2 from = gridPlace(n++ % 100);
    benchmark::DoNotOptimize(farm.world.raycast({from.x + 0.55f, from.y}, {1, 0}, 0.1f, 1u << 4));
  }
}
BENCHMARK(obstacleProbe);

void tapHitTest(benchmark::State& state) {
  Farm farm(200);
  farm.tick(0);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(farm.world.overlapPoint(gridPlace(n++ % 100)));
  }
}
BENCHMARK(tapHitTest);

}  // namespace

BENCHMARK_MAIN();

// A settled world must step and answer queries without touching the heap: the fixed step runs
// fifty times a second on a phone.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/physics_world.hpp"
#include "physics/shape_builders.hpp"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace physics_test;
using engine::physics::BodyId;
using engine::physics::PhysicsWorld;

TEST(StepAllocationTest, ASettledWorldStepsAndQueriesWithoutAllocating) {
  PhysicsWorld world;
  std::vector<BodyId> walkers;
  for (int i = 0; i < 60; ++i) {
    const Vec2 at{static_cast<float>(i % 10) * 1.5f, static_cast<float>(i / 10) * 1.5f};
    const BodyId fence = world.createBody(nullptr, at, 0, false);
    world.addShape(fence, onLayer(box({1, 1}), 4));
    const BodyId walker = world.createBody(nullptr, at, 0, i % 3 == 0);
    world.addShape(walker, asSensor(capsule({0.6f, 1.2f})));
    walkers.push_back(walker);
  }
  // Every walker goes back and forth between two places; after one round trip every set and
  // buffer has seen its largest size.
  auto walk = [&](int tick) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      const Vec2 home{static_cast<float>(i % 10) * 1.5f, static_cast<float>(i / 10) * 1.5f};
      const float dx = tick % 2 == 0 ? 0.0f : 0.75f;
      world.setTransform(walkers[i], {home.x + dx, home.y}, 0);
    }
    world.step(0.02f);
  };
  for (int tick = 0; tick < 4; ++tick) walk(tick);

  counting = true;
  for (int tick = 0; tick < 50; ++tick) {
    walk(tick);
    (void)world.raycast({-1, 0}, {1, 0}, 20, 1u << 4);
    (void)world.overlapPoint({3, 3});
  }
  counting = false;

  EXPECT_EQ(allocations.load(), 0);
  EXPECT_FALSE(world.events().empty());
}

TEST(StepAllocationTest, OverlapsStartingInAWarmWorldDoNotAllocate) {
  // The world has stepped, but never with an overlap: the first ones must not grow any set.
  PhysicsWorld world;
  std::vector<BodyId> sensors;
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{static_cast<float>(i) * 3.0f, 0};
    world.addShape(world.createBody(nullptr, at, 0, false), box({1, 1}));
    const BodyId sensor = world.createBody(nullptr, {at.x, 10}, 0, false);
    world.addShape(sensor, asSensor(circle(0.6f)));
    sensors.push_back(sensor);
  }
  for (int tick = 0; tick < 3; ++tick) world.step(0.02f);
  ASSERT_TRUE(world.events().empty());

  allocations = 0;
  counting = true;
  for (std::size_t i = 0; i < sensors.size(); ++i)
    world.setTransform(sensors[i], {static_cast<float>(i) * 3.0f, 0}, 0);
  world.step(0.02f);
  counting = false;

  EXPECT_EQ(world.events().size(), sensors.size());
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace

/*
 * Threads share one atomic counter and take the next index from it until the count is reached, so
 * a slow job holds up only its own thread.
 */
#include "engine/sdl/worker_batch.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

namespace {
constexpr int kMostWorkers = 8;  // beyond this the SVG parsing each part repeats outweighs the gain
}

WorkerBatch::WorkerBatch(int workers) {
  if (workers <= 0) workers = static_cast<int>(std::thread::hardware_concurrency());
  workers_ = std::clamp(workers, 1, kMostWorkers);
}

void WorkerBatch::run(std::size_t count, const std::function<void(std::size_t)>& job) const {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) job(i);
  };
  // The caller is one of the workers: 3 jobs with 8 workers start 2 helpers, and 0 jobs start none
  // without wrapping below zero.
  const std::size_t helpers = std::min(count, static_cast<std::size_t>(workers_)) - (count > 0 ? 1 : 0);
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace engine

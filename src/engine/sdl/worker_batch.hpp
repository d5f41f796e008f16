#pragma once
// Runs a batch of independent jobs on a few threads and waits for all of them. The calling
// thread works too, so one worker means no thread at all. Jobs are taken in index order, so
// putting the biggest first keeps the threads evenly busy.
#include <cstddef>
#include <functional>

namespace engine {

class WorkerBatch {
 public:
  // `workers` threads at most, counting the caller; 0 takes the machine's core count.
  explicit WorkerBatch(int workers = 0);

  int workers() const { return workers_; }
  // Calls job(i) once for every i below `count` and returns when all have returned.
  void run(std::size_t count, const std::function<void(std::size_t)>& job) const;

 private:
  int workers_;
};

}  // namespace engine

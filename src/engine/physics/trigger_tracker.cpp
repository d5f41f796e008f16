#include "engine/physics/trigger_tracker.hpp"

#include "engine/core/reserve.hpp"

namespace engine::physics {

void TriggerTracker::beginStep() {
  current_.clear();
  changes_.clear();
  events_.clear();
  eventsBuilt_ = false;
  previousCursor_ = 0;
  sensorStart_ = 0;
  sortedUpTo_ = 0;
}

void TriggerTracker::closeSensor() {
  const auto from = current_.begin() + static_cast<std::ptrdiff_t>(sensorStart_);
  // A resting sensor lists its resting partners in order and adds the few that moved after
  // them: only those are put in place, one insertion each.
  const std::size_t sorted = std::max(sortedUpTo_, sensorStart_);
  for (auto it = current_.begin() + static_cast<std::ptrdiff_t>(sorted); it != current_.end(); ++it) {
    const PairKey key = *it;
    auto hole = it;
    for (; hole != from && *(hole - 1) > key; --hole) *hole = *(hole - 1);
    *hole = key;
  }
  sensorStart_ = current_.size();
  sortedUpTo_ = sensorStart_;
}

bool TriggerTracker::overlappedBefore(BodyId sensorBody, BodyId otherBody) const {
  return std::binary_search(previous_.begin(), previous_.end(), keyOf(sensorBody, otherBody));
}

void TriggerTracker::reserve(std::size_t pairs) {
  reserveAtLeast(previous_, pairs);
  reserveAtLeast(current_, pairs);
  // Each pair yields one event, plus the Exits of pairs that just ended.
  reserveAtLeast(events_, 2 * pairs);
  reserveAtLeast(changes_, 2 * pairs);
}

}  // namespace engine::physics

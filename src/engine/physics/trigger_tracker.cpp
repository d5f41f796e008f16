#include "engine/physics/trigger_tracker.hpp"

#include "engine/core/reserve.hpp"

namespace engine::physics {

void TriggerTracker::beginStep() {
  current_.clear();
  events_.clear();
}

void TriggerTracker::addOverlap(BodyId sensorBody, BodyId otherBody) {
  current_.push_back(keyOf(sensorBody, otherBody));
}

bool TriggerTracker::overlappedBefore(BodyId sensorBody, BodyId otherBody) const {
  return std::binary_search(previous_.begin(), previous_.end(), keyOf(sensorBody, otherBody));
}

void TriggerTracker::reserve(std::size_t pairs) {
  reserveAtLeast(previous_, pairs);
  reserveAtLeast(current_, pairs);
  // Each pair yields one event, plus the Exits of pairs that just ended.
  reserveAtLeast(events_, 2 * pairs);
}

}  // namespace engine::physics

#include "engine/physics/trigger_tracker.hpp"

namespace engine::physics {

void TriggerTracker::beginStep() {
  current_.clear();
  events_.clear();
}

void TriggerTracker::addOverlap(BodyId sensorBody, BodyId otherBody) {
  current_.push_back(keyOf(sensorBody, otherBody));
}

}  // namespace engine::physics

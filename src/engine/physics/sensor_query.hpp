#pragma once
// Collects every body whose shapes truly overlap one sensor fixture into the trigger tracker.
// When neither body of a pair moved since the previous step, the previous answer still holds
// and the exact test is skipped.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/body_motion.hpp"
#include "engine/physics/placements.hpp"
#include "engine/physics/trigger_tracker.hpp"

namespace engine::physics {

class SensorQuery final {
 public:
  SensorQuery(TriggerTracker& tracker, const BodyMotion& motion, const Placements& placements);

  // Only the shapes of the given bodies (those that moved since the previous step), for a
  // sensor that kept its place, with the bounds of each body's shapes given alongside: a body
  // whose bounds miss the sensor's is passed over without a look at its shapes. The sensor's
  // own bounds are those the broad phase holds (or would hold) for it.
  void runAgainstBounded(b2Fixture& sensor, BodyId sensorBody, const std::vector<b2Body*>& bodies,
                         const std::vector<b2AABB>& bounds);

 private:
  void report(b2Fixture& fixture);
  bool overlaps(b2Fixture& fixture, BodyId otherBody) const;

  TriggerTracker& tracker_;
  const BodyMotion& motion_;
  const Placements& placements_;
  b2Fixture* sensor_ = nullptr;
  BodyId sensorBody_ = 0;
  bool sensorStill_ = false;
};

}  // namespace engine::physics

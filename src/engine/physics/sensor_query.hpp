#pragma once
// Collects every body whose shapes truly overlap one sensor fixture into the trigger tracker.
// When neither body of a pair moved since the previous step, the previous answer still holds
// and the exact test is skipped.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/body_motion.hpp"
#include "engine/physics/trigger_tracker.hpp"

namespace engine::physics {

class SensorQuery final : public b2QueryCallback {
 public:
  SensorQuery(TriggerTracker& tracker, const BodyMotion& motion);

  // Every shape of the world, through the broad phase.
  void run(const b2World& world, b2Fixture& sensor, BodyId sensorBody);
  // Only the shapes of the given bodies (those that moved since the previous step), for a
  // sensor that kept its place, with the bounds of each body's shapes given alongside: a body
  // whose bounds miss the sensor's is passed over without a look at its shapes. The sensor's
  // own bounds are those the broad phase holds for it.
  void runAgainstBounded(b2Fixture& sensor, BodyId sensorBody, const std::vector<b2Body*>& bodies,
                         const std::vector<b2AABB>& bounds);
  bool ReportFixture(b2Fixture* fixture) override;

 private:
  bool overlaps(b2Fixture& fixture, BodyId otherBody) const;
  b2AABB aim(b2Fixture& sensor, BodyId sensorBody);

  TriggerTracker& tracker_;
  const BodyMotion& motion_;
  b2Fixture* sensor_ = nullptr;
  BodyId sensorBody_ = 0;
  bool sensorStill_ = false;
};

}  // namespace engine::physics

#pragma once
// Collects every body whose shapes truly overlap one sensor fixture into the trigger tracker.
#include <box2d/box2d.h>

#include "engine/physics/trigger_tracker.hpp"

namespace engine::physics {

class SensorQuery final : public b2QueryCallback {
 public:
  explicit SensorQuery(TriggerTracker& tracker);

  void run(const b2World& world, b2Fixture& sensor, BodyId sensorBody);
  bool ReportFixture(b2Fixture* fixture) override;

 private:
  TriggerTracker& tracker_;
  b2Fixture* sensor_ = nullptr;
  BodyId sensorBody_ = 0;
};

}  // namespace engine::physics

#include "engine/physics/sensor_query.hpp"

#include "engine/physics/fixture_tag.hpp"
#include "engine/physics/shape_overlap.hpp"

namespace engine::physics {

SensorQuery::SensorQuery(TriggerTracker& tracker) : tracker_(tracker) {}

void SensorQuery::run(const b2World& world, b2Fixture& sensor, BodyId sensorBody) {
  sensor_ = &sensor;
  sensorBody_ = sensorBody;
  b2AABB box;
  sensor.GetShape()->ComputeAABB(&box, sensor.GetBody()->GetTransform(), 0);
  world.QueryAABB(this, box);
}

bool SensorQuery::ReportFixture(b2Fixture* fixture) {
  if (fixture->GetBody() == sensor_->GetBody()) return true;  // a body never triggers itself
  if (fixturesOverlap(*sensor_, *fixture)) tracker_.addOverlap(sensorBody_, bodyIdOf(*fixture));
  return true;
}

}  // namespace engine::physics

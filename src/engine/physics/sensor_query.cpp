#include "engine/physics/sensor_query.hpp"

#include "engine/physics/fixture_tag.hpp"
#include "engine/physics/shape_overlap.hpp"

namespace engine::physics {

SensorQuery::SensorQuery(TriggerTracker& tracker, const BodyMotion& motion, const Placements& placements)
    : tracker_(tracker), motion_(motion), placements_(placements) {}

void SensorQuery::runAgainstBounded(b2Fixture& sensor, BodyId sensorBody, const std::vector<b2Body*>& bodies,
                                    const std::vector<b2AABB>& bounds) {
  sensor_ = &sensor;
  sensorBody_ = sensorBody;
  sensorStill_ = motion_.still(sensorBody);
  // Placed bodies keep their broad-phase bounds exactly around their shapes, and stepped ones
  // around the sweep of their last move: never smaller, so the coarse filter misses nothing.
  const b2AABB box = placements_.boundsOf(sensor);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (!b2TestOverlap(box, bounds[i])) continue;
    for (b2Fixture* fixture = bodies[i]->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (b2TestOverlap(box, placements_.boundsOf(*fixture))) report(*fixture);
    }
  }
}

void SensorQuery::report(b2Fixture& fixture) {
  if (fixture.GetBody() == sensor_->GetBody()) return;  // a body never triggers itself
  if (fixtureTagOf(fixture).queryOnly) return;          // a tap area overlaps nothing
  const BodyId otherBody = bodyIdOf(fixture);
  if (overlaps(fixture, otherBody)) tracker_.addOverlap(sensorBody_, otherBody);
}

bool SensorQuery::overlaps(b2Fixture& fixture, BodyId otherBody) const {
  // Two bodies that kept their place and shapes overlap exactly as they did: the answer for the
  // pair of bodies is the union over their shapes, and none of those shapes changed.
  if (sensorStill_ && motion_.still(otherBody)) {
    return tracker_.overlappedBefore(sensorBody_, otherBody);
  }
  float clearance = 0;
  return fixturesOverlap(*sensor_, placements_.transformOf(*sensor_->GetBody()), fixture,
                         placements_.transformOf(*fixture.GetBody()), clearance);
}

}  // namespace engine::physics

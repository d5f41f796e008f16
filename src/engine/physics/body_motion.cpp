/*
 * Makes the next settle() find a body not still, whatever its transform.
 */
#include "engine/physics/body_motion.hpp"

namespace engine::physics {

void BodyMotion::markChanged(BodyId body) {
  Record& record = recordOf(body);
  record.changed = true;
  record.still = false;
}

}  // namespace engine::physics

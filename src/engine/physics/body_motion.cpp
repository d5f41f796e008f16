#include "engine/physics/body_motion.hpp"

namespace engine::physics {
namespace {

// Bit-for-bit equality: any drift, however small, may move a pair across the touching line.
bool sameTransform(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace

BodyMotion::Record& BodyMotion::recordOf(BodyId body) {
  if (records_.size() <= body) records_.resize(body + 1);
  return records_[body];
}

void BodyMotion::markChanged(BodyId body) {
  Record& record = recordOf(body);
  record.changed = true;
  record.still = false;
}

void BodyMotion::settle(BodyId id, const b2Transform& now, bool enabled) {
  Record& record = recordOf(id);
  record.still = !record.changed && enabled == record.enabled && sameTransform(now, record.transform);
  record.transform = now;
  record.enabled = enabled;
  record.changed = false;
}

}  // namespace engine::physics

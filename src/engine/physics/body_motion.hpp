#pragma once
// Remembers how every body stood at the previous sensor pass, so the pass can tell which bodies
// are exactly where they were. A pair of two such bodies cannot have changed its overlap answer,
// which spares the exact test for farm pieces that sit still for most of the day.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::physics {

class BodyMotion {
 public:
  // A new body, or one that gained a shape: it counts as moved on the next pass.
  void markChanged(BodyId body);
  // Compares one body with the previous pass and remembers how it stands now. Called for every
  // live body before the pass; the body may be disabled.
  // Inline: every walker is settled at every pass.
  void settle(BodyId id, const b2Transform& now, bool enabled) {
    Record& record = recordOf(id);
    // Bit-for-bit equality: any drift, however small, may move a pair across the touching line.
    const bool same = now.p.x == record.transform.p.x && now.p.y == record.transform.p.y &&
                      now.q.s == record.transform.q.s && now.q.c == record.transform.q.c;
    record.still = !record.changed && enabled == record.enabled && same;
    record.transform = now;
    record.enabled = enabled;
    record.changed = false;
  }
  // True when the body stood still and stayed enabled since the previous pass.
  bool still(BodyId body) const {
    return body < records_.size() && records_[body].still;
  }

 private:
  struct Record {
    b2Transform transform{};
    bool enabled = false;
    bool changed = true;
    bool still = false;
  };
  Record& recordOf(BodyId body) {
    if (records_.size() <= body) records_.resize(body + 1);
    return records_[body];
  }

  std::vector<Record> records_;  // index = body id
};

}  // namespace engine::physics

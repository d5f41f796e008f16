#pragma once
// The bodies near one walking sensor, gathered from the broad phase for a box wider than the
// sensor and kept while the sensor stays inside that box. A walker moves a hundredth of a unit
// a step, so one look into the broad phase serves it for dozens of steps; bodies that move into
// the box in the meantime are added as they move.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::physics {

class Neighbourhood {
 public:
  // The last exact answer for one nearby body: where the walker stood and how it was turned,
  // the pass of the test, and how far the walker may slide before the answer could change.
  struct Answer {
    b2Vec2 at{};
    b2Rot turn{};
    float reach = -1;         // below 0: nothing to reuse
    std::uint64_t pass = 0;   // the pass the answer was found in
    bool overlapping = false;
  };
  // The same for the whole list: while the walker stays within `reach` of where it stood at
  // the pass the list was last answered, turned as it was, and no listed body changed or
  // joined, every answer holds and so do the walker's pairs.
  struct Settled {
    b2Vec2 at{};
    b2Rot turn{};
    float reach = -1;
    std::uint64_t pass = 0;
    std::size_t count = 0;
  };

  // Room for the bodies around a walker, taken once so that gathering never allocates.
  void reserve(std::size_t bodies) {
    bodies_.reserve(bodies);
    answers_.reserve(bodies);
  }

  // Whether the list still covers a sensor whose shapes now lie within `bounds`. It does only
  // if it was kept up at every step since it was gathered (`keptAt` is the current pass).
  bool covers(const b2AABB& bounds, std::uint64_t pass) const {
    return keptAt_ == pass && reach_.Contains(bounds);
  }
  // Every body other than `self` with a shape near `bounds`, fresh from the broad phase.
  void gather(const b2World& world, const b2AABB& bounds, BodyId self, std::uint64_t pass);
  // A body that moved this pass: listed if one of its shapes now reaches into the box.
  void take(const b2Body& body, BodyId id);
  // Marks the list as kept up to this pass (every moved body was offered to take()).
  void keep(std::uint64_t pass) { keptAt_ = pass; }
  bool keptAt(std::uint64_t pass) const { return keptAt_ == pass; }
  const std::vector<BodyId>& bodies() const { return bodies_; }
  // Alongside bodies(); forgotten with the list when it is gathered again.
  std::vector<Answer>& answers() { return answers_; }
  Settled& settled() { return settled_; }
  // The walker's own shapes changed: no earlier answer holds.
  void forget() {
    keptAt_ = 0;
    settled_ = Settled{};
  }
  const b2AABB& reach() const { return reach_; }

 private:
  void add(BodyId id);

  b2AABB reach_{};
  std::vector<BodyId> bodies_;
  std::vector<Answer> answers_;
  Settled settled_;
  BodyId self_ = 0;
  std::uint64_t keptAt_ = 0;  // 0: never gathered
};

}  // namespace engine::physics

#pragma once
// The bodies near one walking sensor, gathered from the broad phase for a box wider than the
// sensor and kept while the sensor stays inside that box. A walker moves a hundredth of a unit
// a step, so one look into the broad phase serves it for dozens of steps; bodies that move into
// the box in the meantime are added as they move.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/placements.hpp"

namespace engine::physics {

class Neighbourhood {
 public:
  // The last exact answer for one nearby body: the pass it was found in, and the length of
  // walk after which it may no longer hold (the walk measured from the list's gathering; the
  // answer's clearance added to the walk so far). A distance walked is never shorter than the
  // distance from where the answer was found.
  struct Answer {
    float expires = -1;       // at or below the walk so far: test again
    std::uint64_t pass = 0;   // the pass the answer was found in
    bool overlapping = false;
  };
  // The walker as the list last saw it: where it stood and how it was turned, how far it has
  // walked since the list was gathered, and after how much walk it may have left the box.
  struct Walk {
    b2Vec2 at{};
    b2Rot turn{};
    float walked = 0;
    float leavesBox = -1;
    float soonest = -1;  // the earliest an answer of the list expires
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
  // Every body other than `self` with a shape near `bounds`: fresh from the broad phase, and
  // for bodies placed since Box2D last heard of placements, from where they stand now.
  void gather(const b2World& world, const Placements& placements, const b2AABB& bounds, BodyId self,
              std::uint64_t pass);
  // A body that moved this pass, with bounds around where its shapes were at the last pass and
  // are now. If they reach into the box, it is listed and the list is disturbed. One that stays
  // clear of the box overlaps nothing of a walker inside the box, before or after.
  void take(BodyId id, const b2AABB& bounds) {
    if (id == self_ || !b2TestOverlap(reach_, bounds)) return;
    disturbed_ = true;
    if (listed(id)) return;
    bodies_.push_back(id);
    answers_.push_back(Answer{});
  }
  // A body that went dark or went away this pass, with its bounds at the last pass: the list is
  // disturbed if they reached into the box (one clear of it overlapped nothing here).
  void lose(const b2AABB& bounds) {
    if (b2TestOverlap(reach_, bounds)) disturbed_ = true;
  }
  // Whether a listed body changed, or a body joined, since settle() was last called.
  bool disturbed() const { return disturbed_; }
  void settle() { disturbed_ = false; }
  // Marks the list as kept up to this pass (every moved body was offered to take()), if it was
  // kept up to the pass before: one forgotten or left behind for a pass stays so.
  void keep(std::uint64_t pass) {
    if (keptAt_ != 0 && keptAt_ + 1 == pass) keptAt_ = pass;
  }
  bool keptAt(std::uint64_t pass) const { return keptAt_ == pass; }
  const std::vector<BodyId>& bodies() const { return bodies_; }
  // Alongside bodies(); forgotten with the list when it is gathered again.
  std::vector<Answer>& answers() { return answers_; }
  Walk& walk() { return walk_; }
  // The walker's own shapes changed: no earlier answer holds.
  void forget() { keptAt_ = 0; }
  // The walker turned: every answer is to be found again.
  void forgetAnswers() { answers_.assign(bodies_.size(), Answer{}); }
  const b2AABB& reach() const { return reach_; }

 private:
  bool listed(BodyId id) const { return std::find(bodies_.begin(), bodies_.end(), id) != bodies_.end(); }

  b2AABB reach_{};
  std::vector<BodyId> bodies_;
  std::vector<Answer> answers_;
  Walk walk_;
  BodyId self_ = 0;
  std::uint64_t keptAt_ = 0;  // 0: never gathered
  bool disturbed_ = false;
};

}  // namespace engine::physics

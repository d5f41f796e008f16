#pragma once
// Turns the set of sensor overlaps found in one step into Enter/Stay/Exit events by comparing
// it with the previous step's set. Both sets are sorted vectors that keep their capacity, so a
// settled world steps without allocating.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::physics {

class TriggerTracker {
 public:
  void beginStep();
  void addOverlap(BodyId sensorBody, BodyId otherBody);
  // Whether the previous step reported this pair as overlapping (Enter or Stay).
  bool overlappedBefore(BodyId sensorBody, BodyId otherBody) const;
  // Calls `visit(BodyId other)` for every body the sensor body overlapped at the previous step.
  template <class Visit>
  void forEachPreviousPartner(BodyId sensorBody, Visit visit) const;
  // Room for this many overlaps in each set, so a new overlap does not grow them mid-step.
  void reserve(std::size_t pairs);

  // `userOf(BodyId) -> void*` gives the user pointer of a body, destroyed ones included.
  template <class UserOf>
  void finishStep(UserOf userOf);

  const std::vector<TriggerEvent>& events() const { return events_; }

 private:
  using PairKey = std::uint64_t;  // sensor body in the high half: sorting orders by sensor first
  static PairKey keyOf(BodyId sensorBody, BodyId otherBody) {
    return (static_cast<PairKey>(sensorBody) << 32) | otherBody;
  }
  template <class UserOf>
  void report(TriggerPhase phase, PairKey key, UserOf& userOf);

  std::vector<PairKey> previous_, current_;
  std::vector<TriggerEvent> events_;
};

template <class Visit>
void TriggerTracker::forEachPreviousPartner(BodyId sensorBody, Visit visit) const {
  auto pair = std::lower_bound(previous_.begin(), previous_.end(), keyOf(sensorBody, 0));
  for (; pair != previous_.end() && static_cast<BodyId>(*pair >> 32) == sensorBody; ++pair)
    visit(static_cast<BodyId>(*pair & 0xFFFFFFFFu));
}

template <class UserOf>
void TriggerTracker::finishStep(UserOf userOf) {
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  auto before = previous_.begin();
  auto now = current_.begin();
  while (before != previous_.end() || now != current_.end()) {
    if (now == current_.end() || (before != previous_.end() && *before < *now)) {
      report(TriggerPhase::Exit, *before++, userOf);
    } else if (before == previous_.end() || *now < *before) {
      report(TriggerPhase::Enter, *now++, userOf);
    } else {
      report(TriggerPhase::Stay, *now++, userOf);
      ++before;
    }
  }
  previous_.swap(current_);
}

template <class UserOf>
void TriggerTracker::report(TriggerPhase phase, PairKey key, UserOf& userOf) {
  const auto sensorBody = static_cast<BodyId>(key >> 32);
  const auto otherBody = static_cast<BodyId>(key & 0xFFFFFFFFu);
  events_.push_back(
      TriggerEvent{phase, sensorBody, otherBody, userOf(sensorBody), userOf(otherBody)});
}

}  // namespace engine::physics

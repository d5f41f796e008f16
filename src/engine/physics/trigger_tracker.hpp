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
  // Sensors are visited in increasing order within a step, so one cursor walks the set once.
  template <class Visit>
  void forEachPreviousPartner(BodyId sensorBody, Visit visit);
  // The overlaps of one sensor body are all added; they are put in order among themselves, so
  // that the step's set comes out sorted when sensors are closed in increasing order.
  void closeSensor();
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
  std::size_t previousCursor_ = 0;  // first pair of previous_ not yet walked this step
  std::size_t sensorStart_ = 0;     // first pair of current_ added since the last close
};

template <class Visit>
void TriggerTracker::forEachPreviousPartner(BodyId sensorBody, Visit visit) {
  const PairKey first = keyOf(sensorBody, 0);
  std::size_t at = previousCursor_;
  if (at > 0 && at <= previous_.size() && previous_[at - 1] >= first) at = 0;  // out of order: start over
  while (at < previous_.size() && previous_[at] < first) ++at;
  for (; at < previous_.size() && static_cast<BodyId>(previous_[at] >> 32) == sensorBody; ++at)
    visit(static_cast<BodyId>(previous_[at] & 0xFFFFFFFFu));
  previousCursor_ = at;
}

template <class UserOf>
void TriggerTracker::finishStep(UserOf userOf) {
  closeSensor();
  // Closed sensor by sensor in increasing order the set is sorted already; anything else is put
  // in order here.
  if (!std::is_sorted(current_.begin(), current_.end())) std::sort(current_.begin(), current_.end());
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

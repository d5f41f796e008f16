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
  // A step visits sensor bodies in increasing order, but only those whose pairs may differ
  // from the last step: every sensor body passed over keeps its pairs of the last step as they
  // were, copied in whole stretches. A visited sensor is opened first (its pairs of the last
  // step are then left behind, save those carryOver adds again), then its overlaps are added
  // and it is closed.
  void openSensor(BodyId sensorBody);
  void addOverlap(BodyId sensorBody, BodyId otherBody) { current_.push_back(keyOf(sensorBody, otherBody)); }  // once opened
  // Whether the previous step reported this pair as overlapping (Enter or Stay).
  bool overlappedBefore(BodyId sensorBody, BodyId otherBody) const;
  // Adds again every overlap of the sensor body at the previous step whose other body passes
  // `keep(BodyId other)`. Sensors are visited in increasing order within a step, so one cursor
  // walks the previous set once; the pairs come out in order.
  template <class Keep>
  void carryOver(BodyId sensorBody, Keep keep);
  // The overlaps of one sensor body are all added; they are put in order among themselves, so
  // that the step's set comes out sorted when sensors are closed in increasing order.
  void closeSensor();
  // Room for this many overlaps in each set, so a new overlap does not grow them mid-step.
  void reserve(std::size_t pairs);

  // `userOf(BodyId) -> void*` gives the user pointer of a body, destroyed ones included.
  // Compares this step's set with the last one and lists what began and what ended.
  template <class UserOf>
  void finishStep(UserOf userOf);

  using PairKey = OverlapKey;  // sensor body in the high half: sorting orders by sensor first
  static BodyId sensorOf(PairKey key) { return sensorBodyOf(key); }
  static BodyId otherOf(PairKey key) { return otherBodyOf(key); }
  // After finishStep: every overlap going on now, and those of the step before, both sorted.
  const std::vector<PairKey>& pairs() const { return previous_; }
  const std::vector<PairKey>& lastPairs() const { return current_; }
  // After finishStep: the Enter and Exit events only, in the order of the full list.
  const std::vector<TriggerEvent>& changes() const { return changes_; }
  // After finishStep: the step found exactly the pairs of the step before.
  bool unchanged() const { return unchanged_; }
  // The full list, Stay included, built from the two sets when someone asks for it: most
  // steps of a farm are hundreds of pairs going on and a handful that change.
  template <class UserOf>
  const std::vector<TriggerEvent>& events(UserOf userOf);

 private:
  static PairKey keyOf(BodyId sensorBody, BodyId otherBody) {
    return (static_cast<PairKey>(sensorBody) << 32) | otherBody;
  }
  template <class Report>
  void mergeSets(Report report) const;
  // Adds the pairs of the last step from where copying stopped up to `upTo`, for the sensors
  // passed over in between.
  void copyThrough(std::size_t upTo);

  std::vector<PairKey> previous_, current_;
  std::vector<TriggerEvent> changes_, events_;
  bool eventsBuilt_ = false;
  bool unchanged_ = false;
  // Whether this step has written current_ yet: it is emptied at the first sensor opened. A
  // step that opens none has exactly the last step's pairs, and when the step before changed
  // nothing either, current_ holds those already (mirrored_) and nothing is copied or compared.
  bool writing_ = false;
  bool mirrored_ = false;
  void startWriting() {
    if (writing_) return;
    writing_ = true;
    current_.clear();
  }
  std::size_t previousCursor_ = 0;  // first pair of previous_ not yet walked this step
  std::size_t copiedUpTo_ = 0;      // pairs of previous_ before this are copied or left behind
  std::size_t sensorStart_ = 0;     // first pair of current_ added since the last close
  std::size_t sortedUpTo_ = 0;      // current_ is in order from sensorStart_ up to here
  bool setOutOfOrder_ = false;      // a closed run did not follow the one before it
};

template <class Keep>
void TriggerTracker::carryOver(BodyId sensorBody, Keep keep) {
  const PairKey first = keyOf(sensorBody, 0);
  const bool firstOfSensor = current_.size() == sensorStart_;
  std::size_t at = previousCursor_;
  if (at > 0 && at <= previous_.size() && previous_[at - 1] >= first) at = 0;  // out of order: start over
  while (at < previous_.size() && previous_[at] < first) ++at;
  for (; at < previous_.size() && sensorOf(previous_[at]) == sensorBody; ++at)
    if (keep(otherOf(previous_[at]))) current_.push_back(previous_[at]);
  previousCursor_ = at;
  if (firstOfSensor) sortedUpTo_ = current_.size();  // a run of one sensor's pairs, in order
}

template <class Report>
void TriggerTracker::mergeSets(Report report) const {
  // current_ holds the step before and previous_ this step's set once finishStep has swapped.
  auto before = current_.begin();
  auto now = previous_.begin();
  while (before != current_.end() || now != previous_.end()) {
    if (now == previous_.end() || (before != current_.end() && *before < *now)) {
      report(TriggerPhase::Exit, *before++);
    } else if (before == current_.end() || *now < *before) {
      report(TriggerPhase::Enter, *now++);
    } else {
      report(TriggerPhase::Stay, *now++);
      ++before;
    }
  }
}

template <class UserOf>
void TriggerTracker::finishStep(UserOf userOf) {
  if (!writing_ && mirrored_) {
    unchanged_ = true;  // both sets hold the same pairs, as after the last step
    return;
  }
  startWriting();
  closeSensor();
  copyThrough(previous_.size());
  // Closed sensor by sensor in increasing order the set is sorted and free of repeats already;
  // anything else is put in order here.
  if (setOutOfOrder_) {
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  }
  // Most steps change nothing: the same pairs, found by one comparison of the two sets.
  const bool same = current_ == previous_;
  previous_.swap(current_);
  changes_.clear();
  events_.clear();
  eventsBuilt_ = false;
  unchanged_ = same;
  if (same) return;
  mergeSets([&](TriggerPhase phase, PairKey key) {
    if (phase == TriggerPhase::Stay) return;
    changes_.push_back(TriggerEvent{phase, sensorOf(key), otherOf(key), userOf(sensorOf(key)), userOf(otherOf(key))});
  });
}

template <class UserOf>
const std::vector<TriggerEvent>& TriggerTracker::events(UserOf userOf) {
  if (!eventsBuilt_) {
    events_.clear();
    mergeSets([&](TriggerPhase phase, PairKey key) {
      events_.push_back(TriggerEvent{phase, sensorOf(key), otherOf(key), userOf(sensorOf(key)), userOf(otherOf(key))});
    });
    eventsBuilt_ = true;
  }
  return events_;
}

}  // namespace engine::physics

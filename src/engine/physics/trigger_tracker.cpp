#include "engine/physics/trigger_tracker.hpp"

#include "engine/core/reserve.hpp"

namespace engine::physics {

void TriggerTracker::beginStep() {
  mirrored_ = unchanged_;  // the last step found its pairs unchanged: the two sets are equal
  writing_ = false;
  changes_.clear();
  events_.clear();
  eventsBuilt_ = false;
  unchanged_ = false;
  previousCursor_ = 0;
  copiedUpTo_ = 0;
  sensorStart_ = 0;
  sortedUpTo_ = 0;
  setOutOfOrder_ = false;
}

void TriggerTracker::copyThrough(std::size_t upTo) {
  if (upTo <= copiedUpTo_) return;
  const auto from = previous_.begin() + static_cast<std::ptrdiff_t>(copiedUpTo_);
  if (!current_.empty() && current_.back() >= *from) setOutOfOrder_ = true;
  current_.insert(current_.end(), from, previous_.begin() + static_cast<std::ptrdiff_t>(upTo));
  copiedUpTo_ = upTo;
  sensorStart_ = current_.size();
  sortedUpTo_ = sensorStart_;
}

void TriggerTracker::openSensor(BodyId sensorBody) {
  startWriting();
  closeSensor();
  // The last step's set is sorted: the sensor's pairs are one run, found by two searches.
  const auto copied = previous_.begin() + static_cast<std::ptrdiff_t>(copiedUpTo_);
  const auto start = std::lower_bound(copied, previous_.end(), keyOf(sensorBody, 0));
  const auto end = std::upper_bound(start, previous_.end(), keyOf(sensorBody, 0xFFFFFFFFu));
  copyThrough(static_cast<std::size_t>(start - previous_.begin()));
  copiedUpTo_ = static_cast<std::size_t>(end - previous_.begin());
  previousCursor_ = static_cast<std::size_t>(start - previous_.begin());
}

void TriggerTracker::closeSensor() {
  if (!writing_) return;
  // A resting sensor lists its resting partners in order and adds the few that moved after
  // them: only those are put in place, one insertion each. A pair found twice (through two
  // shapes of one body) is kept once.
  const auto from = current_.begin() + static_cast<std::ptrdiff_t>(sensorStart_);
  auto end = current_.begin() + static_cast<std::ptrdiff_t>(std::max(sortedUpTo_, sensorStart_));
  for (auto it = end; it != current_.end(); ++it) {
    const PairKey key = *it;
    auto place = std::upper_bound(from, end, key);
    if (place != from && *(place - 1) == key) continue;
    std::move_backward(place, end, end + 1);
    *place = key;
    ++end;
  }
  current_.erase(end, current_.end());
  // Sensors closed in increasing order leave the whole set sorted; anything else is noted.
  if (from != current_.begin() && from != current_.end() && *(from - 1) >= *from) setOutOfOrder_ = true;
  sensorStart_ = current_.size();
  sortedUpTo_ = sensorStart_;
}

bool TriggerTracker::overlappedBefore(BodyId sensorBody, BodyId otherBody) const {
  return std::binary_search(previous_.begin(), previous_.end(), keyOf(sensorBody, otherBody));
}

void TriggerTracker::reserve(std::size_t pairs) {
  reserveAtLeast(previous_, pairs);
  reserveAtLeast(current_, pairs);
  // Each pair yields one event, plus the Exits of pairs that just ended.
  reserveAtLeast(events_, 2 * pairs);
  reserveAtLeast(changes_, 2 * pairs);
}

}  // namespace engine::physics

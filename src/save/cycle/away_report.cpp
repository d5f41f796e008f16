/*
 * Keeps a list per group of what happened while the player was away, merging repeats of a code as
 * they come in. Adding, reading and totalling all find their list through the same switch.
 */
#include "save/cycle/away_report.hpp"

#include <algorithm>
#include <utility>

namespace game {

void AwayReport::add(AwayGroup group, std::int32_t code, std::string name, std::string picture) {
  std::vector<AwayEntry>& list = entriesOf(group);
  const auto same = std::find_if(list.begin(), list.end(),
                                 [code](const AwayEntry& entry) { return entry.code == code; });
  // The name and picture of the first call stay; those of later calls with this code are dropped.
  if (same != list.end()) {
    ++same->count;
    return;
  }
  list.push_back({code, std::move(name), std::move(picture), 1});
}

std::vector<AwayEntry>& AwayReport::entriesOf(AwayGroup group) {
  switch (group) {
    case AwayGroup::hungryDucks: return hungryDucks;
    case AwayGroup::ripeCrops: return ripeCrops;
    case AwayGroup::fruitTrees: return fruitTrees;
    case AwayGroup::readyEggs: return readyEggs;
  }
  return hungryDucks;
}

const std::vector<AwayEntry>& AwayReport::entries(AwayGroup group) const {
  return const_cast<AwayReport*>(this)->entriesOf(group);
}

// Sums counts, not entries: kinds counted 3 and 2 give 5.
std::int32_t AwayReport::total(AwayGroup group) const {
  std::int32_t sum = 0;
  for (const AwayEntry& entry : entries(group)) sum += entry.count;
  return sum;
}

}  // namespace game

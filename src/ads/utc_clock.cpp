#include "ads/utc_clock.hpp"

namespace game {

std::int64_t utcDayNumber(const SaveTime& moment) {
  constexpr std::int64_t kSecondsPerDay = 86'400;
  const std::int64_t seconds = moment.wholeSeconds();
  // Floor division, so the moments before 1970 land on their own day too.
  std::int64_t day = seconds / kSecondsPerDay;
  if (seconds % kSecondsPerDay < 0) --day;
  return day;
}

bool sameUtcDate(const SaveTime& a, const SaveTime& b) { return utcDayNumber(a) == utcDayNumber(b); }

SaveTime nowFrom(const UtcClock& clock) { return clock ? clock() : SaveTime::nowUtc(); }

}  // namespace game

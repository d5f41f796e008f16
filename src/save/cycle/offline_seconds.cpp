#include "save/cycle/offline_seconds.hpp"

#include <algorithm>
#include <limits>

namespace game {

TimeSpan timeBetween(const SaveTime& from, const SaveTime& to) {
  // Both moments lie within years 1 to 9999, so the tick difference always fits.
  return TimeSpan(to.ticks() - from.ticks());
}

std::int32_t offlineSeconds(TimeSpan span) {
  // Integer division cuts toward zero in both directions: 90.3 s gives 90, -3599.7 s gives -3599.
  const std::int64_t whole = span.count() / SaveTime::kTicksPerSecond;
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(whole, lowest, highest));
}

}  // namespace game

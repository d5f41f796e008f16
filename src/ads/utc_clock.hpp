#pragma once
// The advert counters' clock: the current moment in UTC, injectable so tests can stand on any
// day, and the calendar date of a moment. A new day for the counters is a new UTC calendar
// date: the same day number in another month is another day.
#include <cstdint>
#include <functional>

#include "save/save_time.hpp"

namespace game {

using UtcClock = std::function<SaveTime()>;

// Days since 1970-01-01 of the moment's UTC date (negative before it).
std::int64_t utcDayNumber(const SaveTime& moment);
bool sameUtcDate(const SaveTime& a, const SaveTime& b);

// The clock's moment, or the system's when the clock is empty.
SaveTime nowFrom(const UtcClock& clock);

}  // namespace game

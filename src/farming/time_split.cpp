/*
 * Turns remaining seconds into hours, minutes and seconds, and those into label text in a buffer
 * the caller owns.
 */
#include "farming/time_split.hpp"

#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

// A countdown read from a damaged save can be anything; keep every cast defined.
std::int32_t cutTowardZero(float value) {
  constexpr float kLimit = 2.0e9f;
  // The comparison is negated so that NaN, which fails every ordering test, ends here too and
  // gives -2000000000. The limit lies inside the 32-bit range.
  if (!(value > -kLimit)) return -static_cast<std::int32_t>(kLimit);
  if (!(value < kLimit)) return static_cast<std::int32_t>(kLimit);
  return static_cast<std::int32_t>(value);
}

}  // namespace

// 3725.9 seconds leave 125.9 within the hour and so give 1:2:5.
TimeSplit splitRemaining(float t) {
  TimeSplit split;
  if (t >= 3600.0f) {
    const float withinHour = std::fmod(t, 3600.0f);
    split.hour = cutTowardZero(t / 3600.0f);
    split.minute = cutTowardZero(withinHour / 60.0f);
    split.second = cutTowardZero(std::fmod(withinHour, 60.0f));
  } else if (t > 60.0f) {
    split.minute = cutTowardZero(t / 60.0f);
    split.second = cutTowardZero(std::fmod(t, 60.0f));
  } else {
    split.second = cutTowardZero(t);
  }
  return split;
}

std::string_view timeLabel(const TimeSplit& split, TimeLabelBuffer& out) {
  // Three 32-bit numbers of up to 11 characters and two colons need at most 35 of the 40. No
  // terminating zero is written, so the view's length marks the end.
  const auto end = fmt::format_to_n(out.data(), out.size(), "{0}:{1}:{2}", split.hour,
                                    split.minute, split.second);
  return {out.data(), static_cast<std::size_t>(end.out - out.data())};
}

}  // namespace game

/*
 * Cuts a food time in seconds into whole clock parts and pads them for display; fractions are
 * dropped, so 3725.9 gives 1, 2 and 5.
 */
#include "ducks/panel/food_time_text.hpp"

#include <cmath>

#include <fmt/format.h>

namespace game {

FoodClock foodClockOf(float secondsLeft) {
  const float t = secondsLeft < 0 ? 0.0f : secondsLeft;
  FoodClock clock;
  clock.hours = static_cast<std::int32_t>(t / 3600.0f);
  clock.minutes = static_cast<std::int32_t>(std::fmod(t, 3600.0f) / 60.0f);
  clock.seconds = static_cast<std::int32_t>(std::fmod(t, 60.0f));
  return clock;
}

std::string twoDigits(std::int32_t value) { return fmt::format("{:02}", value); }

}  // namespace game

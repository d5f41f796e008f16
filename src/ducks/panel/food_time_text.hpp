#pragma once
// The duck panel's food clock: hours, minutes and seconds of the food time left, each written
// with at least two digits (3599.6 s reads 00:59:59).
#include <cstdint>
#include <string>

namespace game {

struct FoodClock {
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  friend bool operator==(const FoodClock&, const FoodClock&) = default;
};

// Negative time reads as none left.
FoodClock foodClockOf(float secondsLeft);
std::string twoDigits(std::int32_t value);

}  // namespace game

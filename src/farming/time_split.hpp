#pragma once
// The remaining time of a crop or tree as its timer panel shows it: hours, minutes and seconds,
// each cut toward zero, written "{0}:{1}:{2}" without leading zeros. Exactly 60 seconds still
// counts as seconds (0:0:60); only above a minute do minutes appear.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct TimeSplit {
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  friend bool operator==(const TimeSplit&, const TimeSplit&) = default;
};

TimeSplit splitRemaining(float t);

// The label text written into `out` (no allocation); the view stays valid while `out` lives.
using TimeLabelBuffer = std::array<char, 40>;
std::string_view timeLabel(const TimeSplit& split, TimeLabelBuffer& out);

}  // namespace game

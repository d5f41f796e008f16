#pragma once
// The time away from the farm in whole seconds: the span between the last save and this load,
// cut toward zero and held within the 32-bit range. A clock that was set back gives a negative
// count, which the restore routines use as it is.
#include <chrono>
#include <cstdint>
#include <ratio>

#include "save/save_time.hpp"

namespace game {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, SaveTime::kTicksPerSecond>>;

TimeSpan timeBetween(const SaveTime& from, const SaveTime& to);
std::int32_t offlineSeconds(TimeSpan span);

}  // namespace game

/*
 * Turns uneven frame times into whole fixed steps, carrying the remainder over in integer
 * microseconds so that float rounding does not pile up.
 */
#include "engine/loop/frame_clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Adding 0.5 before truncating rounds to nearest, for non-negative input only.
constexpr std::int64_t toMicros(float seconds) {
  return static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6 + 0.5);
}
constexpr std::int64_t kStepMicros = toMicros(kFixedStep);
constexpr std::int64_t kMaxFrameMicros = toMicros(kMaxFrameTime);
}  // namespace

int FrameClock::addFrame(float dt) {
  if (!(dt > 0)) dt = 0;  // also catches NaN
  // Time beyond the cap is dropped from elapsedMicros_ too, which bounds the steps after a stall.
  const std::int64_t micros = std::min(toMicros(dt), kMaxFrameMicros);
  lastFrame_ = static_cast<float>(static_cast<double>(micros) / 1e6);
  elapsedMicros_ += micros;
  accumulatedMicros_ += micros;
  const int steps = static_cast<int>(accumulatedMicros_ / kStepMicros);
  accumulatedMicros_ -= steps * kStepMicros;
  return steps;
}

void FrameClock::reset() {
  accumulatedMicros_ = 0;
  elapsedMicros_ = 0;
  lastFrame_ = 0;
}

}  // namespace engine

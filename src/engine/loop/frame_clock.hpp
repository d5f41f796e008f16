#pragma once
// The fixed-step accumulator. Frame times are capped at kMaxFrameTime and counted in whole
// microseconds, so a run of 0.02 s frames gives exactly one step each, with no float drift.
#include <cstdint>

namespace engine {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kMaxFrameTime = 0.1f;

class FrameClock {
 public:
  // Adds a frame of `dt` seconds (capped; negative counts as 0) and returns how many fixed
  // steps are now due.
  int addFrame(float dt);
  // The frame time actually used for this frame (after the cap).
  float lastFrameTime() const { return lastFrame_; }
  double gameTime() const { return static_cast<double>(elapsedMicros_) / 1e6; }
  void reset();

 private:
  std::int64_t accumulatedMicros_ = 0;
  std::int64_t elapsedMicros_ = 0;
  float lastFrame_ = 0;
};

}  // namespace engine

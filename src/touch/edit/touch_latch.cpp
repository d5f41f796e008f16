#include "touch/edit/touch_latch.hpp"

#include <algorithm>

namespace game {

TouchFrame snapshotOf(const engine::Input& input, float dt) {
  TouchFrame frame;
  frame.count = input.touchCount();
  frame.dt = dt;
  for (int i = 0; i < 2 && i < frame.count; ++i) {
    frame.touch[static_cast<std::size_t>(i)] = *input.touch(i);
    frame.ownedByUi[static_cast<std::size_t>(i)] = input.ownedByUi(input.touch(i)->fingerId);
  }
  return frame;
}

void TouchLatch::keep(const engine::Input& input, float dt) {
  if (kept_ == kRoom) {
    // Sixteen frames in a row without a fixed step: merge the oldest two, keeping a press or
    // a lift of the first over the plain movement of the second.
    TouchFrame& first = frames_[0];
    const TouchFrame& second = frames_[1];
    const bool firstMarked = first.count > 0 && (first.touch[0].phase == engine::TouchPhase::Began ||
                                                 first.touch[0].phase == engine::TouchPhase::Ended);
    if (!firstMarked) first = second;
    else first.dt += second.dt;
    std::move(frames_.begin() + 2, frames_.end(), frames_.begin() + 1);
    --kept_;
  }
  frames_[kept_++] = snapshotOf(input, dt);
}

std::span<const TouchFrame> TouchLatch::takeForStep(const engine::Input& input, std::uint64_t frame,
                                                    float dt) {
  if (frame == takenFrame_) return {};
  takenFrame_ = frame;
  keep(input, dt);
  std::copy_n(frames_.begin(), kept_, handed_.begin());
  const std::size_t count = kept_;
  kept_ = 0;
  return {handed_.data(), count};
}

void TouchLatch::keepIfUntaken(const engine::Input& input, std::uint64_t frame, float dt) {
  if (frame == takenFrame_) return;
  takenFrame_ = frame;
  keep(input, dt);
}

}  // namespace game

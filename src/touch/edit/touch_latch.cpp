#include "touch/edit/touch_latch.hpp"

#include <algorithm>

namespace game {

TouchFrame snapshotOf(const engine::Input& input, float dt) {
  TouchFrame frame;
  frame.count = input.touchCount();
  frame.dt = dt;
  frame.sequencePeak = input.sequencePeak();
  for (int i = 0; i < 2 && i < frame.count; ++i) {
    frame.touch[static_cast<std::size_t>(i)] = *input.touch(i);
    frame.ownedByUi[static_cast<std::size_t>(i)] = input.ownedByUi(input.touch(i)->fingerId);
  }
  return frame;
}

namespace {

// A frame whose first touch went down or lifted: a tap depends on it.
bool marked(const TouchFrame& frame) {
  if (frame.count == 0) return false;
  const engine::TouchPhase phase = frame.touch[0].phase;
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Ended ||
         phase == engine::TouchPhase::Canceled;
}

}  // namespace

void TouchLatch::keep(const engine::Input& input, float dt) {
  if (kept_ == kRoom) {
    // Sixteen frames in a row without a fixed step: fold a frame of plain movement into the one
    // before it (its time counts, its small move is dropped), so presses and lifts all stay.
    std::size_t fold = 1;
    while (fold < kept_ && marked(frames_[fold])) ++fold;
    if (fold == kept_) fold = 1;  // nothing but presses and lifts: the oldest pair merges
    frames_[fold - 1].dt += frames_[fold].dt;
    std::move(frames_.begin() + static_cast<std::ptrdiff_t>(fold) + 1, frames_.end(),
              frames_.begin() + static_cast<std::ptrdiff_t>(fold));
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

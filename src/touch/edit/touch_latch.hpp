#pragma once
// Edit mode reads its touches in the fixed step, but touches change once per frame, and a frame
// may run two fixed steps or none. The latch takes each frame's touches exactly once: the first
// fixed step of a frame hands over what earlier step-less frames left behind plus this frame's
// own, later steps of the same frame get nothing, and a frame without a fixed step keeps its
// touches for the next step. So a tap is never read twice and never lost.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/input/input.hpp"

namespace game {

// One frame's touches as edit mode needs them.
struct TouchFrame {
  int count = 0;                 // touches listed that frame
  std::array<engine::Touch, 2> touch{};  // the first two
  std::array<bool, 2> ownedByUi{};
  float dt = 0;                  // the frame's time
  int sequencePeak = 0;          // most touches at once since the screen was last free
};

class TouchLatch {
 public:
  static constexpr std::size_t kRoom = 16;

  // Called from a fixed step: the frames not handed over yet, oldest first (empty for a second
  // step of the same frame).
  std::span<const TouchFrame> takeForStep(const engine::Input& input, std::uint64_t frame, float dt);
  // Called once per frame after the fixed steps: keeps this frame's touches if no step took them.
  void keepIfUntaken(const engine::Input& input, std::uint64_t frame, float dt);
  // Forgets everything kept (edit mode was left).
  void clear() { kept_ = 0; }

 private:
  void keep(const engine::Input& input, float dt);
  std::array<TouchFrame, kRoom> frames_{};
  std::array<TouchFrame, kRoom> handed_{};
  std::size_t kept_ = 0;
  std::uint64_t takenFrame_ = ~std::uint64_t{0};
};

TouchFrame snapshotOf(const engine::Input& input, float dt);

}  // namespace game

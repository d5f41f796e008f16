#pragma once
// How long a touch may last and still be a tap. Touch time is summed from frame lengths, which
// arrive as 32-bit floats a hair off their true value: five frames of 0.02 s add up to
// 0.099999994, so a plain comparison would call a 0.1 s hold a tap at 50 frames a second and
// not at 30, 60 or 120. A sum within a microsecond of the limit has reached it, which makes the
// rule the same at every frame rate.
namespace game::taptime {

inline constexpr float kTapSeconds = 0.1f;
inline constexpr float kRoundingSlack = 1e-6f;

// True when a touch held for `held` seconds is too long to be a tap.
constexpr bool tooLong(float held) { return held >= kTapSeconds - kRoundingSlack; }

}  // namespace game::taptime

#pragma once
// How long a touch may last and still be a tap. Touch time is summed from frame lengths, and
// those are a hair off their true value: the engine's clock counts whole microseconds (a frame
// at 30, 60 or 120 a second comes out up to a microsecond short) and a 32-bit float sum adds its
// own rounding (five frames of 0.02 s add up to 0.099999994). A plain comparison would then call
// a 0.1 s hold a tap at some frame rates and not at others. A sum within 50 microseconds of the
// limit has reached it, which makes the rule the same at every rate a phone draws at, and is far
// below anything a finger can tell.
namespace game::taptime {

inline constexpr float kTapSeconds = 0.1f;
inline constexpr float kRoundingSlack = 50e-6f;

// True when a touch held for `held` seconds is too long to be a tap.
constexpr bool tooLong(float held) { return held >= kTapSeconds - kRoundingSlack; }

}  // namespace game::taptime

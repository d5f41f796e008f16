#pragma once
// The four guided sequences of the tutorial, step by step: where the spotlight closes in, how
// big its hole is, where the touch target stands on the field, how often the tap is looked for
// and how long the tutorial lets the player watch what the tap did.
//
// Spotlight centres are in the spotlight holder's units: one unit is one field unit, and the
// holder's origin sits so far off that every centre reads as the touch target's field position
// plus kSpotlightShift (give or take a tenth or so, which the 2.5-unit hole swallows).
#include <array>
#include <cstdint>
#include <span>

#include "engine/core/vec.hpp"

namespace game::tutorial {

// Spotlight centre minus field position, as the step tables below agree on.
inline constexpr engine::Vec2 kSpotlightShift{-1486.2f, -570.9f};

enum class TapCheck : std::uint8_t {
  EveryFrame,  // the flag is looked at once a frame
  EveryTenth,  // … every 0.1 seconds
};

// What a step does besides moving the spotlight and the touch target.
enum StepFlag : std::uint8_t {
  kNone = 0,
  kKeepSpot = 1 << 0,      // spotlight and touch target stay where the last step left them
  kFiveTaps = 1 << 1,      // five taps, each counted and cleared; no pause after
  kHideDuckPanel = 1 << 2, // the duck panel goes once the taps are in
  kShowMaskFirst = 1 << 3, // the spotlight comes back before this step
  kHideMaskAfter = 1 << 4, // the spotlight goes once the tap is in
  kMaskHidden = 1 << 5,    // the spotlight is placed but stays hidden
  kUnlockFirst = 1 << 6,   // the user-interface lock goes before this step
  kOnControl = 1 << 7,     // the spot is a control's: only that control, once shown, answers
};

struct GuideStep {
  engine::Vec2 maskCentre;
  engine::Vec2 maskSize;
  engine::Vec3 target;
  TapCheck check;
  float pause;  // seconds of watching after the tap
  std::uint8_t flags = kNone;
};

inline constexpr int kSequenceCount = 4;
inline constexpr int kFiveTapCount = 5;
inline constexpr float kTapPollSeconds = 0.1f;

// Farming: the tool, tilling, the seed, planting, the ripe crop, the apple tree, the windmill and
// its page (make feed, then close).
inline constexpr std::array<GuideStep, 9> kFarmingSteps{{
    {{-1489.5f, -579.68f}, {2.5f, 2.5f}, {-3.31f, -8.783f, 0}, TapCheck::EveryFrame, 1, kOnControl},
    {{-1487.991f, -575.97f}, {2.5f, 2.5f}, {-1.729f, -5.1f, 0}, TapCheck::EveryTenth, 1},
    {{-1487.991f, -579.69f}, {2.5f, 2.5f}, {-1.47f, -8.87f, 0}, TapCheck::EveryTenth, 1, kOnControl},
    {{-1487.991f, -575.97f}, {2.5f, 2.5f}, {-1.729f, -5.1f, 0}, TapCheck::EveryTenth, 1},
    {{-1488.82f, -575.28f}, {2.5f, 2.5f}, {-2.662f, -4.459f, 0}, TapCheck::EveryTenth, 1},
    {{-1490.76f, -574.663f}, {4, 4}, {-4.6f, -3.78f, 0}, TapCheck::EveryTenth, 1},
    {{-1482.22f, -574.09f}, {5, 5}, {3.98f, -2.99f, 0}, TapCheck::EveryTenth, 1},
    {{-1488.0f, -575.75f}, {5, 5}, {-1.81f, -4.84f, 0}, TapCheck::EveryTenth, 1, kOnControl},
    {{-1479.24f, -572.78f}, {2.5f, 2.5f}, {6.974f, -1.911f, 0}, TapCheck::EveryTenth, 1, kOnControl},
}};

// Ducks and coins: a duck, the duck panel's feed button, five more feeds, the coin house and its
// collect button.
inline constexpr std::array<GuideStep, 5> kDuckSteps{{
    {{-1484.99f, -576.67f}, {2.5f, 2.5f}, {1.21f, -5.88f, 0}, TapCheck::EveryFrame, 1},
    {{-1478.81f, -577.01f}, {2.5f, 2.5f}, {7.27f, -6.09f, 0}, TapCheck::EveryTenth, 1, kOnControl},
    {{}, {}, {}, TapCheck::EveryTenth, 0, kKeepSpot | kFiveTaps | kHideDuckPanel | kOnControl},
    {{-1485.56f, -572.8f}, {4, 4}, {0.63f, -1.91f, 0}, TapCheck::EveryTenth, 1},
    {{-1481.52f, -577.32f}, {2.5f, 2.5f}, {4.66f, -6.4f, 0}, TapCheck::EveryTenth, 1, kOnControl},
}};

// Eggs and the book: the egg in the quick bar, laying it, hatching it once it is ready, the
// new-kind page's book button and the book's close control.
inline constexpr std::array<GuideStep, 5> kEggSteps{{
    {{-1480.833f, -579.7204f}, {2.5f, 2.5f}, {5.36f, -8.84f, 0}, TapCheck::EveryFrame, 1,
     kOnControl},
    {{-1485.966f, -575.9529f}, {2.5f, 2.5f}, {0.233f, -5.07f, 0}, TapCheck::EveryFrame, 3.5f,
     kHideMaskAfter},
    {{-1486.032f, -576.3133f}, {2.5f, 2.5f}, {0.233f, -5.07f, 0}, TapCheck::EveryFrame, 1,
     kShowMaskFirst | kHideMaskAfter},
    {{-1483.96f, -577.343f}, {4, 2.5f}, {2.23f, -6.46f, 0}, TapCheck::EveryTenth, 1,
     kMaskHidden | kOnControl},
    {{-1488.82f, -575.28f}, {2.5f, 2.5f}, {8.44f, -0.74f, 0}, TapCheck::EveryTenth, 1,
     kMaskHidden | kUnlockFirst | kOnControl},
}};

// Decorating: edit mode, the decoration in the quick bar, two of them set down, edit mode's end.
inline constexpr std::array<GuideStep, 5> kDecorSteps{{
    {{-1476.89f, -574.26f}, {2.5f, 2.5f}, {9.315f, -3.2377f, 1}, TapCheck::EveryFrame, 0.5f,
     kOnControl},
    {{-1482.53f, -579.7f}, {2.5f, 2.5f}, {3.65f, -8.77f, 0}, TapCheck::EveryTenth, 0.5f,
     kOnControl},
    {{-1487.94f, -574.72f}, {2.5f, 2.5f}, {-1.731f, -3.817f, 0}, TapCheck::EveryTenth, 0.5f},
    {{-1486.944f, -575.3649f}, {2.5f, 2.5f}, {-0.74f, -4.453f, 0}, TapCheck::EveryTenth, 0.5f},
    {{-1477.495f, -572.5378f}, {2.5f, 2.5f}, {8.702f, -1.661f, 1}, TapCheck::EveryTenth, 0.5f,
     kOnControl},
}};

// Sequence n (0 to 3) in order.
inline std::span<const GuideStep> sequenceSteps(int n) {
  switch (n) {
    case 0: return kFarmingSteps;
    case 1: return kDuckSteps;
    case 2: return kEggSteps;
    default: return kDecorSteps;
  }
}

}  // namespace game::tutorial

#pragma once
// A duck's wandering: it rests 11 to 17 s, draws one of the four diagonal directions, probes a
// short way past the point it would reach for a "duckRay" obstacle and, if the way is free,
// walks one lattice step over 120 fixed steps. A touch lock keeps new walks from starting. Its
// draw order follows its height, and a chick grows into a grown duck here.
#include <array>
#include <cstdint>

#include "engine/core/vec.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class duckCondition;

// One of the four walks: its displacement and the "moveint" shown while it lasts.
struct DuckWalk {
  engine::Vec2 direction;
  int moveint;
};

// Indexed by the drawn number − 1.
inline constexpr std::array<DuckWalk, 4> kDuckWalks{{
    {{0.91503f, 0.65217f}, 3},
    {{0.95797f, -0.60617f}, 1},
    {{-0.91503f, -0.65217f}, 4},
    {{-0.95797f, 0.60617f}, 2},
}};

// "moveint" values of the duck animators.
namespace moveint {
inline constexpr int kWalkRightDown = 1;
inline constexpr int kWalkLeftUp = 2;
inline constexpr int kWalkRightUp = 3;
inline constexpr int kWalkLeftDown = 4;
inline constexpr int kStand = 5;
inline constexpr int kGreet = 6;
inline constexpr int kHappy = 7;
inline constexpr int kHungry = 8;
}  // namespace moveint

class duck : public engine::Component {
 public:
  static constexpr int kWalkSteps = 120;
  static constexpr float kFirstRest = 3.0f;
  static constexpr float kProbeLength = 0.1f;

  float timenum = kFirstRest;
  bool moveTrue = false;
  bool notcol = false;
  bool touchOX = false;
  std::int32_t duckmovingNum = 0;
  std::int32_t Randomnum = 0;
  engine::GameObject* chickani = nullptr;  // carries the chick animator
  engine::GameObject* duckani = nullptr;   // carries the grown-duck animator
  engine::Animator* animator = nullptr;    // the animator in use
  engine::GameObject* effect = nullptr;    // the growth burst, shared by every duck
  float raylen = 1.5f;
  engine::Vec3 Moveposition{};
  engine::Vec3 Moveposition2{};
  engine::SpriteRenderer* renderer = nullptr;
  std::int32_t layernumber = 0;

  // Wired by the duck template: the duck's record on the same object and its four picture
  // parts (0 and 1 the chick look, 2 and 3 the grown look).
  duckCondition* condition = nullptr;
  std::array<engine::GameObject*, 4> parts{};

  // Counts the rest down every fixed step; once it is over, a walk is drawn (startWalk).
  void DuckMoving() {
    timenum -= engine::kFixedStep;
    if (!(timenum < 0) || !moveTrue) return;
    startWalk();
  }
  void Movingdef(engine::Vec3 m);
  void layernum(engine::Vec3 position);
  // Growing up at level 4 while the player watches: the panel closes, the burst plays and the
  // grown look comes (a kept chick stays as it is).
  void changeduck();
  // The grown look alone, for a duck that was grown already (one brought back from a save):
  // bringing it back is not growing it up, so no burst and no panel change.
  void showGrown();

  // The animator of a look, or null when the template has none.
  engine::Animator* chickAnimator() const;
  engine::Animator* grownAnimator() const;
  void useAnimator(engine::Animator* chosen);

  void onEnable() override;
  void fixedUpdate() override;

 private:
  void startWalk();
  // Kept out of fixedUpdate, so that a resting duck's step saves and restores nothing.
  [[gnu::noinline]] void walkThenStep();
  // One 120th of the walk m from where the duck stands, and the walk's end on the last one.
  [[gnu::noinline]] void stride(engine::Vec3 at, engine::Vec3 m);
  void firstEnable();
  void setMoveint(int value);

  std::array<engine::SpriteRenderer*, 4> partRenderers_{};
  bool enabledBefore_ = false;
};

}  // namespace game

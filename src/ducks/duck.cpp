/*
 * Moves a duck about the field in single diagonal walks and switches it between its chick and
 * grown looks. The pair moveTrue and notcol holds the walking state: true and false while resting,
 * false and true while walking. fixedUpdate counts the rest down, startWalk draws a walk and flips
 * the pair, and stride moves the duck until its last step flips it back. Every animation change
 * goes through the one animator chosen by useAnimator, which the duck's record shares.
 */
#include "ducks/duck.hpp"

#include "common/page_show.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_levels.hpp"
#include "engine/anim/animator.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/draw_order.hpp"

namespace game {
namespace {

std::uint32_t obstacleMask() {
  static const std::uint32_t mask = engine::layerMask({"duckRay"});
  return mask;
}

}  // namespace

void duck::onEnable() {
  // The first enable happens as the copy is made, before a restore overwrites its level, so
  // the animator follows the template; the restore then switches looks explicitly.
  if (!enabledBefore_) firstEnable();
  // Set on every enable, so probes use this length and not the member's initial 1.5.
  raylen = kProbeLength;
}

void duck::firstEnable() {
  enabledBefore_ = true;
  for (std::size_t i = 0; i < parts.size(); ++i)
    partRenderers_[i] = parts[i] ? parts[i]->getComponent<engine::SpriteRenderer>() : nullptr;
  // A duck without a record counts as a chick.
  const bool chick = !condition || !ducklevel::grown(condition->duckLevel);
  useAnimator(chick ? chickAnimator() : grownAnimator());
  moveTrue = true;
  notcol = false;
  renderer = gameObject().getComponent<engine::SpriteRenderer>();
  // Needs the renderers looked up above; the ones still null would be skipped and keep their old
  // order.
  layernum(gameObject().position());
  Moveposition2 = gameObject().position();
}

// The same as DuckMoving() then Movingdef(Moveposition), laid out so that a resting duck's
// step calls nothing: drawing a walk and taking a stride are calls at the very end.
void duck::fixedUpdate() {
  // The touch lock stops only the countdown. A walk already under way still reaches the stride
  // below and finishes.
  if (!touchOX) {
    timenum -= engine::kFixedStep;
    if (timenum < 0 && moveTrue) return walkThenStep();
  }
  const engine::Vec3 at = gameObject().position();
  layernum(at + Moveposition);
  if (moveTrue || !notcol) return;
  stride(at, Moveposition);
}

void duck::walkThenStep() {
  startWalk();
  Movingdef(Moveposition);
}

// The countdown restarts before the probe, so a blocked duck waits out a whole new rest before it
// draws again. It also runs on during the walk, so the walk's time is part of the drawn number.
void duck::startWalk() {
  auto& random = scene().random();
  Randomnum = random.range(1, 4);
  timenum = static_cast<float>(random.range(11, 17));
  const DuckWalk& walk = kDuckWalks[static_cast<std::size_t>(Randomnum - 1)];
  // The probe starts one full displacement ahead, at the point the walk would reach, and looks
  // raylen further; the ground in between is not tested.
  const engine::Vec2 probeStart = gameObject().position().xy() + walk.direction;
  const engine::Vec2 along = walk.direction / walk.direction.length();
  if (scene().physics().raycast(probeStart, along, raylen, obstacleMask())) return;
  // stride ends the walk when the count equals kWalkSteps exactly, so each walk has to start from
  // zero.
  duckmovingNum = 0;
  Moveposition = {walk.direction.x, walk.direction.y, 0};
  moveTrue = false;
  notcol = true;
  setMoveint(walk.moveint);
}

void duck::Movingdef(engine::Vec3 m) {
  engine::GameObject& self = gameObject();
  const engine::Vec3 at = self.position();
  layernum(at + m);
  if (moveTrue || !notcol) return;
  stride(at, m);
}

void duck::stride(engine::Vec3 at, engine::Vec3 m) {
  engine::GameObject& self = gameObject();
  const float steps = static_cast<float>(kWalkSteps);
  // Each step adds 1/120 of the walk to the current position; for x = 0.91503 that is about
  // 0.0076. Height order is set separately, so z stays as it is.
  self.setPosition({at.x + m.x / steps, at.y + m.y / steps, at.z});
  ++duckmovingNum;
  if (duckmovingNum == kWalkSteps) {
    moveTrue = true;
    notcol = false;
    setMoveint(moveint::kStand);
    // Adds up whole finished walks from the position at first enable, so it changes only when a
    // walk ends.
    Moveposition2 = Moveposition2 + m;
  }
}

void duck::layernum(engine::Vec3 position) {
  layernumber = drawOrderFromHeight(position.y);
  const std::int32_t order = layernumber;
  if (renderer) renderer->sortingOrder = order;
  // The four parts one by one, in order, without a loop counter.
  if (partRenderers_[0]) partRenderers_[0]->sortingOrder = order;
  if (partRenderers_[1]) partRenderers_[1]->sortingOrder = order;
  if (partRenderers_[2]) partRenderers_[2]->sortingOrder = order;
  if (partRenderers_[3]) partRenderers_[3]->sortingOrder = order;
}

void duck::changeduck() {
  if (condition && condition->chickOX) return;
  if (condition) setShown(condition->duckUIparent, false);
  // Releases the touch lock, so the countdown to the next walk runs again.
  touchOX = false;
  if (effect) {
    const engine::Vec3 at = gameObject().position();
    // The burst object is shared by all ducks, so it is moved to this one before it is triggered.
    effect->setPosition({at.x + 0.1f, at.y, at.z});
    if (auto* burst = effect->getComponent<engine::Animator>()) burst->setTrigger("trigger");
  }
  showGrown();
}

void duck::showGrown() {
  setShown(parts[0], false);
  setShown(parts[1], false);
  setShown(parts[2], true);
  setShown(parts[3], true);
  useAnimator(grownAnimator());
}

engine::Animator* duck::chickAnimator() const {
  return chickani ? chickani->getComponent<engine::Animator>() : nullptr;
}

engine::Animator* duck::grownAnimator() const {
  return duckani ? duckani->getComponent<engine::Animator>() : nullptr;
}

void duck::useAnimator(engine::Animator* chosen) {
  animator = chosen;
  // The record sets "moveint" through its own pointer; without this line it would go on driving
  // the animator of the look just left.
  if (condition) condition->duckani = chosen;
}

void duck::setMoveint(int value) {
  if (animator) animator->setInteger("moveint", value);
}

}  // namespace game

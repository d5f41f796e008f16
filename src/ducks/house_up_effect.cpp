/*
 * Runs the level-up show on two timers: houseUpEffect hides the HUD, blocks touches and starts the
 * camera glide, effectOn fires the burst and swaps the picture at 2 s, and uiOn restores the HUD
 * at 3 s. The glide takes 1.2 s, so the camera has rested for 0.8 s when the burst comes.
 */
#include "ducks/house_up_effect.hpp"

#include "common/page_show.hpp"
#include "ducks/house_level.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void HouseUpEffect::houseUpEffect() {
  if (!house) return;
  const engine::Vec3 at = house->position();
  setShown(achieve, false);
  setShown(UI, false);
  setShown(drag, false);
  setShown(rayBlock, true);
  engine::tweenPosition(gameObject(), {at.x, at.y, -10.0f}, kCameraGlide);
  engine::invoke(*this, kEffectDelay, &HouseUpEffect::effectOn);
  engine::invoke(*this, kUiDelay, &HouseUpEffect::uiOn);
}

void HouseUpEffect::effectOn() {
  if (!house) return;
  if (effect) {
    const engine::Vec3 at = house->position();
    effect->setPosition({at.x, at.y + kEffectHeight, at.z});
    if (auto* animator = effect->getComponent<engine::Animator>()) animator->setTrigger("trigger");
  }
  if (auto* pictures = house->getComponent<HouseLevel>()) pictures->houseChange();
  playSound(effectSound);
}

// Has no house check, unlike the other two steps, so the HUD and touches come back even if the
// house goes mid-show.
void HouseUpEffect::uiOn() {
  setShown(achieve, true);
  setShown(UI, true);
  setShown(drag, true);
  setShown(rayBlock, false);
}

}  // namespace game

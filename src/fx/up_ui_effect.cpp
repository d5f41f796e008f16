/*
 * Restarts the rise on each show, after stopping any position tween still running.
 */
#include "fx/up_ui_effect.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void UpUIEffect::onEnable() {
  engine::GameObject& self = gameObject();
  self.scene().tweens().killChannel(self, engine::TweenChannel::Position);
  engine::Vec3 at = self.localPosition();
  // Stored once: with home 0 and offset 60, each rise runs from -60 to 0.
  if (!home_) home_ = at.y;
  at.y = *home_ - startPosOffset;
  self.setLocalPosition(at);
  engine::tweenLocalY(self, *home_, goalTime);
}

}  // namespace game

#include "fx/bigger_ui_effect.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void BiggerUIEffect::onEnable() {
  engine::GameObject& self = gameObject();
  // A pop still running from an earlier show must not pull the scale its own way.
  self.scene().tweens().killChannel(self, engine::TweenChannel::Scale);
  self.setLocalScale({0, 0, 0});
  engine::tweenScale(self, {1, 1, 1}, kSeconds);
}

}  // namespace game

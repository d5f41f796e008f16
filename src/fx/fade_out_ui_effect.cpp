#include "fx/fade_out_ui_effect.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"

namespace game {
namespace {

template <class Graphic>
void restartFade(Graphic& graphic, float seconds) {
  graphic.setOpacity(1);
  engine::tweenOpacity(graphic, 0, seconds);
}

}  // namespace

void FadeOutUIEffect::onEnable() {
  engine::GameObject& self = gameObject();
  self.scene().tweens().killChannel(self, engine::TweenChannel::Opacity);
  // A picture fades as its image; a line of words as its text.
  if (auto* image = self.getComponent<engine::Image>()) {
    restartFade(*image, goalTime);
  } else if (auto* text = self.getComponent<engine::Text>()) {
    restartFade(*text, goalTime);
  }
}

}  // namespace game

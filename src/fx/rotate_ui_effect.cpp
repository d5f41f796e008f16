/*
 * Starts one endless tween on the z angle. An element tilted by 15 degrees turns to 375, which
 * looks the same, so the restart shows no jump.
 */
#include "fx/rotate_ui_effect.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void RotateUIEffect::start() {
  engine::GameObject& self = gameObject();
  engine::Vec3 turned = self.localEulerAngles();
  turned.z += 360;
  engine::tweenRotation(self, turned, kTurnSeconds, engine::RotateMode::FullTurn)
      .setLoops(-1, engine::LoopType::Restart);
}

}  // namespace game

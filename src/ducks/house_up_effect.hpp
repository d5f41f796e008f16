#pragma once
// The house level-up show, on the main camera: the HUD steps aside, the camera glides to the
// house, a burst goes off over it as the new picture appears, and the HUD comes back. Touches
// on the field are blocked for the whole show.
#include "engine/scene/component.hpp"

namespace engine {
class Sound;
}

namespace game {

class HouseUpEffect : public engine::Component {
 public:
  static constexpr float kCameraGlide = 1.2f;
  static constexpr float kEffectDelay = 2.0f;
  static constexpr float kUiDelay = 3.0f;
  static constexpr float kEffectHeight = 1.4f;

  engine::GameObject* house = nullptr;     // the house on the field (carries HouseLevel)
  engine::GameObject* effect = nullptr;    // an animated burst with the trigger "trigger"
  engine::GameObject* achieveX = nullptr;
  engine::GameObject* achieve = nullptr;   // the HUD's achievement button
  engine::GameObject* UI = nullptr;        // the HUD
  engine::GameObject* drag = nullptr;      // the camera-drag handler
  engine::GameObject* rayBlock = nullptr;  // keeps touches from the field during the show
  engine::Sound* effectSound = nullptr;

  void houseUpEffect();
  void effectOn();
  void uiOn();
};

}  // namespace game

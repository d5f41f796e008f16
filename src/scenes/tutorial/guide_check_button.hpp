#pragma once
// The button on the tutorial's last page: it marks the farm for a fresh start, closes the
// screen with the black mask and loads the farm.
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GuideCheckButton : public engine::Component {
 public:
  static constexpr float kMaskOpenSize = 30;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLoadDelay = 0.6f;

  engine::GameObject* blackMask = nullptr;  // the full-screen black cover

  void loadNormalScene();
  void fadeMask();
  void loadScene();
};

}  // namespace game

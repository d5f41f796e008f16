#pragma once
// The one thing a failed save pass says to the player: a banner that the farm could not be
// saved, shown for a few seconds. The farm itself plays on; the next pass tries again.
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class SaveNotice : public engine::Component {
 public:
  static constexpr float kShowSeconds = 4.0f;
  static constexpr const char* kText = "농장을 저장하지 못했어요. 저장 공간을 확인해 주세요.";

  engine::GameObject* banner = nullptr;

  void show();
  void hide();
};

}  // namespace game

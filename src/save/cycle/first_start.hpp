#pragma once
// The farm's greeting for a player who has just finished the tutorial: the screen opens out of
// black and the first guide page pops up; confirming it marks the tutorial as done for good.
#include "common/farm_state.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class FirstStart : public engine::Component {
 public:
  static constexpr float kMaskOpenSize = 30;    // a hole this size uncovers the whole screen
  static constexpr float kMaskSeconds = 0.5f;   // the opening of the black mask
  static constexpr float kPopInSeconds = 0.2f;

  engine::GameObject* blackMask = nullptr;   // full-screen black cover with a resizable hole
  engine::GameObject* firstGuide = nullptr;  // the first guide page; child 0 is its panel
  engine::Sound* normalAudio = nullptr;

  FarmState* farm = nullptr;  // our own wiring: the scene's class-wide values

  void awake() override;  // a fresh farm has two medals
  void start() override;  // firstGuideOn

  void firstGuideOn();
  void fadeOffMask();
  void maskOff();
  void guideOn();
  void firstGuideCheck();  // the first guide page's confirm button
};

}  // namespace game

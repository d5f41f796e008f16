#pragma once
// One button of a tutorial page group. The next-page button hides its own page and shows the
// next; the last page of each of the first three groups hands the player back to the touch
// target for the next sequence; the last page of all (and the skip control) ends the tutorial:
// a new farm is asked for unless one is already saved, the black mask closes the screen and the
// farm loads.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class TouchGuide;

class GuideCheckButton : public engine::Component {
 public:
  static constexpr float kMaskOpenSize = 30;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLoadDelay = 0.6f;

  engine::GameObject* parentGuide = nullptr;  // the page group this button's page belongs to
  TouchGuide* touchGuide = nullptr;
  engine::GameObject* uiLockPage = nullptr;
  engine::GameObject* blackMask = nullptr;    // the full-screen black cover
  std::int32_t nownum = 0;                    // this button's page within its group
  engine::Sound* normalSound = nullptr;

  void guideCheck();
  void lastGuideCheck1();
  void lastGuideCheck2();
  void lastGuideCheck3();
  void loadNormalScene();
  void fadeMask();
  void loadScene();

  // Whether the tutorial's end asks for a new farm: only while no farm has ever been saved, so
  // a player who plays the tutorial again keeps the farm they have.
  static bool asksForNewFarm(const engine::GameObject& anyObject);

 private:
  void lastGuideCheck(void (TouchGuide::*begin)());
  bool ending_ = false;
};

}  // namespace game

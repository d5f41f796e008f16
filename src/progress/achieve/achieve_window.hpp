#pragma once
// The achievement window around the medal lists: the HUD button that opens it, its close
// control, the three medal pages with their page buttons, the medal-count gauge, the reward
// pages' close control, the start-up rebuild of the claim queue and the HUD button's marker.
#include <array>
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Slider;
class Sound;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class left;
class medal;

// Rebuilds the claim queue once, after the farm has been restored.
class NoticeCheck : public engine::Component {
 public:
  engine::GameObject* medalList1 = nullptr;
  engine::GameObject* medalList2 = nullptr;
  engine::GameObject* medalList3 = nullptr;
  engine::GameObject* noticeIMG = nullptr;  // the red dot on the HUD button
  game::left* left = nullptr;

  void start() override;
  void setNotice();
};

class MedalListManager : public engine::Component {
 public:
  std::int32_t pageNum = 0;  // 0 to 2
  engine::Sound* plusSound = nullptr;
  engine::Sound* minusSound = nullptr;
  std::array<engine::GameObject*, 3> pageArray{};

  // Our own wiring: the "1 / 3" line under the pages and the lists' tabs above them.
  engine::Text* pageText = nullptr;
  std::array<engine::Image*, 3> tabs{};

  void plusButton();
  void minusButton();
  void pageOff();  // hide every page, then show pageArray[pageNum]
};

class medaCountScroll : public engine::Component {
 public:
  engine::Slider* medalSlider = nullptr;
  FarmState* farm = nullptr;

  void sliderCount();
};

// The HUD achievement button.
class achiveGo : public engine::Component {
 public:
  engine::GameObject* achive = nullptr;  // the achievement window
  engine::GameObject* medallist = nullptr;
  engine::GameObject* medallist2 = nullptr;
  engine::GameObject* medallist3 = nullptr;
  medaCountScroll* medalSlider = nullptr;
  engine::Text* middle = nullptr;        // the medal-count text
  engine::GameObject* drag = nullptr;    // the camera-drag handler
  engine::GameObject* achieveGuide = nullptr;
  engine::Sound* normalSound = nullptr;

  FarmState* farm = nullptr;

  void clickAchive();
  void guideOn();
  void initTutorialCheck();
  void ChangeMedalnum() {}
};

class achiveX : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.1f;

  engine::GameObject* achive = nullptr;
  engine::GameObject* medallist = nullptr;
  engine::GameObject* medallist2 = nullptr;
  engine::GameObject* medallist3 = nullptr;
  engine::GameObject* drag = nullptr;

  void ClickX();
  void invokeClickX();
};

class RewardPageX : public engine::Component {
 public:
  engine::Sound* XAudio = nullptr;
  game::left* rewardpage = nullptr;
  engine::GameObject* page = nullptr;  // the page that holds this control

  void check();
};

// A marker that swings sideways without end.
class Achivenotice : public engine::Component {
 public:
  static constexpr float kSwingTo = -1487;
  static constexpr float kSwingSeconds = 0.38f;

  engine::GameObject* notice = nullptr;

  void noticeMove();
};

}  // namespace game

#pragma once
// The shop panel's two close controls. Both give the camera its drags back and hide the panel;
// the second also saves the gem advert's quota clock (the island level-up closes through it).
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class ShopAdClock;

class shopX : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.05f;

  engine::GameObject* shop = nullptr;  // the shop panel
  engine::GameObject* drag = nullptr;  // the camera-drag handler
  engine::Sound* Xsound = nullptr;

  void ClickX();
  void invokeClickX();
};

class ShopX2 : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.05f;

  engine::GameObject* shop = nullptr;
  engine::GameObject* drag = nullptr;
  engine::Sound* Xsound = nullptr;
  ShopAdClock* AdReward = nullptr;

  void ClickX();
  void invokeClickX();
};

}  // namespace game

#pragma once
// The HUD's guide book button: opens the book and holds the camera still while it is open;
// the book's own close button puts it away and lets the camera move again.
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class Guidego : public engine::Component {
 public:
  engine::GameObject* guide = nullptr;  // the guide book window
  engine::GameObject* drag = nullptr;   // the camera drag handler
  engine::Sound* goSound = nullptr;

  // Our own wiring: the book's close control.
  engine::Sound* closeSound = nullptr;

  void guidegodef();
  void guideclosedef();
};

}  // namespace game

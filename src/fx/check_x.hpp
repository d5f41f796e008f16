#pragma once
// The close control of a pop-up page: it plays its sound and hides the page that holds it (its
// parent). The button calls invokeCheckX, which closes a tenth of a second later so the press
// can be seen and heard first.
#include "engine/scene/component.hpp"

namespace engine {
class Sound;
}

namespace game {

class checkX : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.1f;

  engine::Sound* XAudio = nullptr;

  void check();
  void invokeCheckX();
};

}  // namespace game

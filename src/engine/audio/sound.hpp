#pragma once
// A sound effect carried by an object: play() plays the named sound through the backend.
// Hidden objects and disabled sounds stay silent, as a player would expect from a hidden page.
#include <string>

#include "engine/scene/component.hpp"

namespace engine {

class Sound : public Component {
 public:
  Sound() = default;
  explicit Sound(std::string clipName, float clipVolume = 1) : clip(std::move(clipName)), volume(clipVolume) {}

  std::string clip;
  float volume = 1;
  bool mute = false;

  void play();
};

}  // namespace engine

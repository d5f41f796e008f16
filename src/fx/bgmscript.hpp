#pragma once
// The background music carrier. The music itself belongs to the game, not to a scene, so once
// one scene has started it, it plays on through the next scene load without a restart; every
// scene that carries this component can therefore be the one the player enters first.
#include <string>

#include "engine/scene/component.hpp"

namespace game {

class bgmscript : public engine::Component {
 public:
  std::string track = "music_farm";

  void start() override;
};

}  // namespace game

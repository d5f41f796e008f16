#pragma once
// Keeps a collection picture fully shown, whatever fades the book gives its pictures: in the
// tutorial the player is shown the kind they have just hatched, not a dimmed outline.
#include "engine/scene/component.hpp"

namespace engine {
class Image;
}

namespace game {

class TutorialCollectMainImage : public engine::Component {
 public:
  engine::Image* main = nullptr;

  void update(float dt) override;
};

}  // namespace game

#pragma once
// Sits on the tutorial's crop: the crop's countdown is spent at once, so it stands ripe on the
// field a frame later, ready for the harvest step.
#include "engine/scene/component.hpp"

namespace game {

class TutorialSeed : public engine::Component {
 public:
  void onEnable() override;
};

}  // namespace game

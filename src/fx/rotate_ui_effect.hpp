#pragma once
// Endless spin: from its first show the element turns a full circle every 2.5 seconds, each
// turn starting again from where it began (a shine behind a prize, a waiting sign).
#include "engine/scene/component.hpp"

namespace game {

class RotateUIEffect : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 2.5f;

  void start() override;
};

}  // namespace game

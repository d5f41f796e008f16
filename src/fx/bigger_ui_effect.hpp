#pragma once
// Pop-in: every time the element is shown it grows from nothing to its full size, so a page that
// opens again greets the player the same way as the first time.
#include "engine/scene/component.hpp"

namespace game {

class BiggerUIEffect : public engine::Component {
 public:
  static constexpr float kSeconds = 0.2f;

  void onEnable() override;
};

}  // namespace game

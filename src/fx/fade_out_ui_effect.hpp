#pragma once
// Fade-out: every time the element is shown it appears at full opacity and melts away over
// goalTime seconds (a line that says "done" and then gets out of the way). Its colour is kept.
#include "engine/scene/component.hpp"

namespace game {

class FadeOutUIEffect : public engine::Component {
 public:
  float goalTime = 1.0f;

  void onEnable() override;
};

}  // namespace game

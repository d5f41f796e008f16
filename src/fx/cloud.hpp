#pragma once
// A cloud drifting across the sky: a small step to the right every frame, and back to its
// starting point once it has passed endposX. The step is per frame, not per second, so the sky
// moves at the pace of the drawing.
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace game {

class cloud : public engine::Component {
 public:
  static constexpr engine::Vec3 kStep{0.003f, 0, 0};

  float endposX = 0;
  engine::Vec3 endpos{};    // unused: the wrap is decided by endposX alone
  engine::Vec3 startpos{};  // where the cloud starts again
  engine::Vec3 pos{};       // the step added each frame

  void start() override;
  void update(float dt) override;
};

}  // namespace game

#pragma once
// The backdrop's paint: a plain full-size layer in whatever colour the shown duck gives it,
// always see-through, so the farm stays visible behind the panel.
#include "engine/ui/graphic.hpp"

namespace game {

class BackdropVeil : public engine::Graphic {
 public:
  static constexpr float kOpacity = 0.35f;
  void appendDraw(const engine::UiFrame& frame, engine::Color tint,
                  std::vector<engine::UiDraw>& out) const override;
};

}  // namespace game

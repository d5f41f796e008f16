/*
 * Emits one rectangle over the whole frame, multiplying its own colour by the inherited tint. With
 * both alphas at 1 the result is 0.35, so it never gets more opaque than that for alphas up to 1.
 */
#include "ducks/panel/backdrop_veil.hpp"

namespace game {

void BackdropVeil::appendDraw(const engine::UiFrame& frame, engine::Color tint,
                              std::vector<engine::UiDraw>& out) const {
  engine::UiDraw veil;
  veil.kind = engine::UiDraw::Kind::Image;  // no picture: a plain rectangle
  const engine::Vec2 centre = frame.centre();
  const engine::Vec2 size = frame.size();
  veil.rect = {centre.x, centre.y, size.x, size.y};
  veil.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * kOpacity};
  out.push_back(veil);
}

}  // namespace game

/*
 * Moves and shows a selection frame.
 */
#include "items/selection_marker.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void showFrameOn(engine::GameObject& frame, const engine::GameObject& chosen) {
  // The marker moves before the frame appears; a frame without children is still shown.
  if (engine::GameObject* marker = frame.child(0)) marker->setLocalPosition(chosen.localPosition());
  frame.setActive(true);
}

void hideFrame(engine::GameObject& frame) { frame.setActive(false); }

}  // namespace game

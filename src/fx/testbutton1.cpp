/*
 * Recolours the image on the button's own object; without one, a press does nothing.
 */
#include "fx/testbutton1.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void testbutton1::click() {
  if (auto* image = gameObject().getComponent<engine::Image>()) image->color = {1, 0, 0, 1};
}

}  // namespace game

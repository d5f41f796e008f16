/*
 * Applies the shared frame functions to the object carrying this component, keeping no position
 * itself.
 */
#include "items/select.hpp"

#include "items/selection_marker.hpp"

namespace game {

void select::start() { select1 = 0; }

void select::showOn(const engine::GameObject& chosen) { showFrameOn(gameObject(), chosen); }

void select::hide() { hideFrame(gameObject()); }

}  // namespace game

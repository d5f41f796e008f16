/*
 * Shows and hides the quick bar's frame by passing its object to shared helpers.
 */
#include "items/slotselect.hpp"

#include "items/selection_marker.hpp"

namespace game {

void slotselect::showOn(const engine::GameObject& chosen) { showFrameOn(gameObject(), chosen); }

void slotselect::hide() { hideFrame(gameObject()); }

}  // namespace game

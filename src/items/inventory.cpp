/*
 * Shows the panel by activating the object that carries this component.
 */
#include "items/inventory.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void Inventory::inventoryOn() { gameObject().setActive(true); }

}  // namespace game

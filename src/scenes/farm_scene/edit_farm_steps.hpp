#pragma once
// The field templates of the kinds the player places, and edit mode with the camera's drag
// controller.
namespace game {

struct FarmScene;

// Gives every decoration, big item and road kind its field template (on its icon's `item`
// record). Called by the inventory step right after the catalogue list exists, before any unit
// reaches a slot.
void assignFieldTemplates(FarmScene& farm);
// The camera drag controller, edit mode with its page and the level outlines (after the
// inventory, the house and the ducks).
void buildEditMode(FarmScene& farm);

}  // namespace game

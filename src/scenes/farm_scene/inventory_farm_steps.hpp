#pragma once
// The farm's tap dispatcher, inventory, item catalogue and medal lists, and the duck panel,
// each one build step.
namespace game {

struct FarmScene;

// The dispatcher on the field camera, the item catalogue's scene list, the medal lists, the
// inventory panel with the quick bar (after the ducks).
void buildInventory(FarmScene& farm);
// The starting inventory, after every builder that gives a kind its field template.
void buildStartingInventory(FarmScene& farm);
// The duck panel, wired into every duck (after the ducks and the wallet).
void buildDuckPanel(FarmScene& farm);

}  // namespace game

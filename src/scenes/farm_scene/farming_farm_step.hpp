#pragma once
// Farming on the farm: crop and tree templates, watered ground for the dispatcher, the timer
// panels, the tool button, the windmill with its feed page and the starting farm's crops and
// trees. One build step, after the inventory (the dispatcher, the item catalogue) and edit mode
// (the camera drag controller the panels switch off).
namespace game {

struct FarmScene;

void buildFarming(FarmScene& farm);

}  // namespace game

#pragma once
// The guide book on the farm: its HUD button in the top right corner and the book it opens.
namespace game {

struct FarmScene;

void buildGuideBookHud(FarmScene& farm);

}  // namespace game

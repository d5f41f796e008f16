#pragma once
// The island the farm stands on, under the field's own objects.
namespace game {

struct FarmScene;

void buildScenery(FarmScene& farm);
// The background music (it goes on from the title screen, or starts here).
void buildMusic(FarmScene& farm);

}  // namespace game

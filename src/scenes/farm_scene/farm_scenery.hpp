#pragma once
// The island the farm stands on, under the field's own objects.
namespace game {

struct FarmScene;

void buildScenery(FarmScene& farm);

}  // namespace game

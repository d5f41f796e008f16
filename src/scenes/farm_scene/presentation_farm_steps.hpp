#pragma once
// The farm's sky and the version check: clouds drifting over the sea, and the update page and
// the one-time update notice with the check that brings them up.
namespace game {

struct FarmScene;

void buildClouds(FarmScene& farm);
void buildVersionCheck(FarmScene& farm);

}  // namespace game

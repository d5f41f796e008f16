#pragma once
// The quit question the back key brings up.
namespace game {

struct FarmScene;

void buildGameQuit(FarmScene& farm);

}  // namespace game

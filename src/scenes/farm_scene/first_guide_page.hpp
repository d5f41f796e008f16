#pragma once
// The farm's first guide page and the black mask it opens out of, with their controller.
namespace game {

struct FarmScene;

void buildFirstGuide(FarmScene& farm);

}  // namespace game

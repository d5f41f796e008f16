#pragma once
// The rewarded adverts on the farm: the advert service the settings choose, the three offers
// with their buttons and pages, and where the buttons stand.
namespace game {

struct FarmScene;

void buildAdverts(FarmScene& farm);

}  // namespace game

#pragma once
// The farm's progression, each one build step: the herd size and the chick potion, the island
// levels with their scenery, and the achievement window around the medal lists.
namespace game {

struct FarmScene;
struct ShopPanel;

// The herd-size control on the HUD with its pages, and the chick potion's page (after the
// inventory, whose dispatcher opens the potion page).
void buildHerd(FarmScene& farm);
// The island level-up with the scenery of levels 2 to 5 (after the ground and the wallet).
void buildIsland(FarmScene& farm);
// The achievement window on the medal lists (after the inventory made them, and the herd).
void buildAchievements(FarmScene& farm);
// The shop pages whose entries' locks the save keeper's lock files keep.
void linkShopToProgress(FarmScene& farm, const ShopPanel& panel);

}  // namespace game

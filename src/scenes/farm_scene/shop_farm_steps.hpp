#pragma once
// The shop: its building on the field and its panel, one build step.
namespace game {

struct FarmScene;

// After the inventory (the dispatcher adds what is bought), the wallet and the medal lists.
void buildShop(FarmScene& farm);

}  // namespace game

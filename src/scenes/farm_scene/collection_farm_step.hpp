#pragma once
// The collection book: its page on the page canvas, its control on the heads-up display, the
// claim button's wallet and inventory, and the new-kind pages' buttons that open it.
namespace game {

struct FarmScene;

// After the eggs (the stamp check holds the flags and the new-kind pages).
void buildCollection(FarmScene& farm);

}  // namespace game

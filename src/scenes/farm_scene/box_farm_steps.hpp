#pragma once
// The storage box joins the farm: the box on the field, its page beside the inventory, and the
// save keeper's hold on it (its places and where it stands are saved with the farm).
namespace game {

struct FarmScene;

// After the inventory (its panel and slots) and edit mode (the camera drag controller).
void buildStorageBox(FarmScene& farm);

}  // namespace game

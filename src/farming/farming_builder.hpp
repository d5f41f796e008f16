#pragma once
// Everything farming brings to the farm, built in one go: the watered-ground template for the
// dispatcher, the six crop templates (the crop list, produce code c at position c - 11, and each
// seed's field template), the fruit tree templates (each tree item's field template), the two
// shared timer panels, the harvest feedback, the farming tool button, the windmill with its feed
// page, and the starting farm's watered ground, crops and trees.
#include <memory>
#include <vector>

#include "catalog/crop_catalog.hpp"
#include "catalog/farm_start.hpp"
#include "catalog/feed_rules.hpp"
#include "catalog/item_catalog.hpp"
#include "catalog/tree_catalog.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/prefab.hpp"
#include "farming/timer_panel.hpp"

namespace engine {
class GameObject;
}

namespace game {

class FarmingToolChoice;
class HarvestFeedback;
class InventoryChoice;
class axescript;
class cropUI;
class treeUI;
struct FarmingLinks;
struct FeedPageParts;

struct FarmingScene {
  engine::GameObject* field = nullptr;         // the island's root: buildings and bursts go here
  engine::GameObject* itemdatalist = nullptr;  // the item catalogue
  engine::GameObject* cropdatalist = nullptr;  // the crop list (hidden)
  engine::GameObject* itemparent = nullptr;    // watered ground goes here
  engine::GameObject* cropparent = nullptr;
  engine::GameObject* treeparent = nullptr;
  engine::GameObject* hud = nullptr;           // the tool button goes here
  engine::GameObject* pageCanvas = nullptr;    // panels and the notice go here
  engine::GameObject* feedCounter = nullptr;   // holder of the feed counter
  engine::GameObject* drag = nullptr;          // the camera drag controller, if there is one
};

struct FarmingContent {
  const catalog::CropCatalog* crops = nullptr;
  const catalog::TreeCatalog* trees = nullptr;
  const catalog::ItemCatalog* items = nullptr;
  const catalog::FeedRules* feed = nullptr;
  engine::Vec3 windmillBase{};
};

struct FarmingParts {
  std::shared_ptr<FarmingLinks> links;
  engine::PrefabPtr wetBottom;                // the dispatcher's `farmBottom`
  std::vector<engine::PrefabPtr> crops;       // by produce code - 11
  std::vector<engine::PrefabPtr> trees;       // in the tree catalogue's order
  TimerPanel cropPanel;
  TimerPanel treePanel;
  cropUI* cropPanelControl = nullptr;
  treeUI* treePanelControl = nullptr;
  HarvestFeedback* feedback = nullptr;
  axescript* tool = nullptr;
  engine::GameObject* toolButton = nullptr;
  engine::GameObject* windmill = nullptr;
  std::shared_ptr<FeedPageParts> feedPage;
};

FarmingParts buildFarmingParts(const FarmingScene& scene, const FarmingContent& content,
                          FarmingToolChoice& tool, InventoryChoice& inventory);

// Lays out the starting farm's watered ground, crops and trees, each at its world point.
struct FarmingStart {
  std::vector<engine::Vec3> wateredGround;
  struct Planted {
    int code = 0;
    engine::Vec3 at{};
  };
  std::vector<Planted> crops;  // produce codes
  std::vector<Planted> trees;  // tree item codes
};

void layOutStartingFarm(const FarmingScene& scene, const FarmingParts& parts,
                        const catalog::TreeCatalog& trees, const FarmingStart& start);

// The depth a crop or tree is put at (the dispatcher's placing depth) and watered ground's.
inline constexpr float kPlantedDepth = -3.0f;
inline constexpr float kWateredDepth = -2.0f;

}  // namespace game

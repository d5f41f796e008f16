/*
 * Puts farming on the farm: it collects pointers from FarmScene and the game content, has
 * buildFarmingParts make the templates and the windmill, and passes the results to the dispatcher,
 * the save keeper and edit mode. The rayCamera must already sit on the camera's object, otherwise
 * nothing is built. The starting farm is laid out last, from the finished parts.
 */
#include "scenes/farm_scene/farming_farm_step.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "farming/farming_builder.hpp"
#include "field/jsonfielddata.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/edit/object_drag.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The heads-up display keeps its feed counter as child 1.
constexpr std::size_t kFeedCounter = 1;

engine::Vec3 cellPoint(const catalog::LatticeCell& cell) { return latticePoint(cell.row, cell.column); }

// Codes pass through unchanged and the order of each list is kept; only the row and column cells
// are turned into lattice points.
FarmingStart startingFarm(const catalog::FarmStart& start) {
  FarmingStart out;
  for (const catalog::LatticeCell& cell : start.wateredGround) out.wateredGround.push_back(cellPoint(cell));
  for (const catalog::FarmObject& crop : start.crops) out.crops.push_back({crop.code, cellPoint(crop.cell)});
  for (const catalog::FarmObject& tree : start.trees) out.trees.push_back({tree.code, cellPoint(tree.cell)});
  return out;
}

}  // namespace

void buildFarming(FarmScene& farm) {
  auto* dispatcher = farm.camera->gameObject().getComponent<rayCamera>();
  if (dispatcher == nullptr) return;
  const GameContent& content = *farm.content;
  // Filled by position, so the order here has to follow FarmingScene's own members.
  const FarmingScene scene{farm.field,       farm.itemdatalist, farm.cropdatalist,
                           farm.itemlistobj, farm.cropitemlist, farm.treeitemlist,
                           farm.duckUIobj,   farm.pageCanvas,   farm.duckUIobj->child(kFeedCounter),
                           farm.cameraDrag};
  // These are pointers into the content, which must outlive whatever keeps them.
  const FarmingContent what{&content.crops, &content.trees, &content.items, &content.feed,
                            cellPoint(content.farm.buildings.windmill)};
  // One dispatcher fills both of the builder's last two parameters.
  const FarmingParts parts = buildFarmingParts(scene, what, *dispatcher, *dispatcher);
  dispatcher->farmBottom = parts.wetBottom;
  farm.saveKeeper->windmill = parts.windmill;
  // The same object the dispatcher got as farmBottom, so both work with one watered ground.
  farm.saveKeeper->wateredGround = parts.wetBottom;
  farm.saveKeeper->wateredGroundDepth = kWateredDepth;
  // Edit mode puts the buildings back to their home places; the windmill is one of them.
  if (farm.editMode != nullptr) farm.editMode->windmill = parts.windmill;
  layOutStartingFarm(scene, parts, content.trees, startingFarm(content.farm));
}

}  // namespace game

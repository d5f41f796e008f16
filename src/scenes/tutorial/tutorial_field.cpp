// The tutorial's field: the farm's island and buildings as the farm builders left them, a camera
// that stays put, and just the objects the steps point at, where they point.
#include <cstddef>
#include <vector>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "engine/collision/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"
#include "farming/appletree.hpp"
#include "farming/farming_builder.hpp"
#include "field/camera_drag.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "touch/ray_camera.hpp"
#include "tutorial/guide_steps.hpp"
#include "tutorial/tutorial_seed.hpp"

namespace game {
namespace {

// Lattice cells (row, column) of what the farming sequence reaches on the ground.
constexpr int kRipeCropRow = 5, kRipeCropColumn = 1;  // the ripe crop, beside the tile to till
constexpr int kTreeRow = 6, kTreeColumn = 0;          // the apple tree's foot
constexpr std::int32_t kAppleTreeCode = 59;
constexpr float kCameraDepth = -10;

void fixCamera(FarmScene& farm) {
  farm.camera->gameObject().setLocalPosition(
      {kTutorialCameraCentre.x, kTutorialCameraCentre.y, kCameraDepth});
  farm.camera->orthographicSize = kTutorialCameraSize;
}

// Nothing of the tutorial is saved, the camera never pans and a tap on the field reaches only
// the touch target: the keeper, the camera drag and the dispatcher's own tap reading stay off.
// The dispatcher's actions are still called, by the touch target.
void switchOffFarmLoops(FarmScene& farm) {
  if (farm.saveKeeper != nullptr) farm.saveKeeper->setEnabled(false);
  if (farm.cameraDrag != nullptr) {
    if (auto* panner = farm.cameraDrag->getComponent<drag>()) panner->setEnabled(false);
  }
  if (farm.dispatcher != nullptr) {
    farm.dispatcher->Camera = farm.camera;
    farm.dispatcher->setEnabled(false);
  }
}

void clearChildren(engine::GameObject* list, const engine::GameObject* keep = nullptr) {
  if (list == nullptr) return;
  std::vector<engine::GameObject*> members(list->children().begin(), list->children().end());
  for (engine::GameObject* member : members)
    if (member != keep) list->scene().destroy(*member);
}

// The youngest of the starting ducks: six feeds level it up without growing it out of its
// chick picture, which would close the duck panel in the middle of the feeding step.
engine::GameObject* youngestDuck(const FarmScene& farm) {
  engine::GameObject* youngest = nullptr;
  std::int32_t level = 0;
  if (farm.chickobjlist == nullptr) return nullptr;
  for (engine::GameObject* member : farm.chickobjlist->children()) {
    const auto* condition = member->getComponent<duckCondition>();
    if (condition == nullptr) continue;
    if (youngest == nullptr || condition->duckLevel < level) {
      youngest = member;
      level = condition->duckLevel;
    }
  }
  return youngest;
}

// The duck of the duck sequence stands still with its tap circle on the first step's spot.
engine::GameObject* placeDuck(engine::GameObject* chosen) {
  if (chosen == nullptr) return nullptr;
  engine::GameObject& duckObject = *chosen;
  const engine::Vec3 spot = tutorial::kDuckSteps[0].target;
  engine::Vec2 tapCentre{};
  if (const auto* circle = duckObject.getComponent<engine::Collider>()) tapCentre = circle->offset;
  duckObject.setPosition({spot.x - tapCentre.x, spot.y - tapCentre.y, duckObject.position().z});
  if (auto* walker = duckObject.getComponent<duck>()) walker->touchOX = true;
  return &duckObject;
}

engine::GameObject* plantRipeCrop(FarmScene& farm) {
  rayCamera* dispatcher = farm.dispatcher;
  if (farm.cropdatalist == nullptr || farm.cropdatalist->childCount() == 0) return nullptr;
  const engine::Vec3 cell = latticePoint(kRipeCropRow, kRipeCropColumn);
  if (dispatcher != nullptr && dispatcher->farmBottom && farm.itemlistobj != nullptr)
    engine::instantiate(dispatcher->farmBottom, *farm.itemlistobj, {cell.x, cell.y, kWateredDepth});
  const auto& potato = farm.cropdatalist->child(0)->prefab();
  if (!potato || farm.cropitemlist == nullptr) return nullptr;
  engine::GameObject& crop = engine::instantiate(potato, *farm.cropitemlist, {cell.x, cell.y, kPlantedDepth});
  crop.addComponent<TutorialSeed>();
  return &crop;
}

engine::GameObject* plantBearingTree(FarmScene& farm) {
  if (farm.itemdatalist == nullptr || farm.treeitemlist == nullptr) return nullptr;
  engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, kAppleTreeCode);
  engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
  const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
  if (record == nullptr || !record->ItemPrefab) return nullptr;
  const engine::Vec3 foot = latticePoint(kTreeRow, kTreeColumn);
  engine::GameObject& tree =
      engine::instantiate(record->ItemPrefab, *farm.treeitemlist, {foot.x, foot.y, kPlantedDepth});
  // Its apples show on its first frame.
  if (auto* grower = tree.getComponent<appletree>()) grower->time = 0;
  return &tree;
}

}  // namespace

void layOutTutorialField(TutorialScene& tutorial) {
  FarmScene& farm = *tutorial.farm;
  fixCamera(farm);
  switchOffFarmLoops(farm);
  // The starting farm's decorations, watered ground, crops, tree and all ducks but one give way
  // to the tutorial's own few objects.
  clearChildren(farm.itemlistobj);
  clearChildren(farm.cropitemlist);
  clearChildren(farm.treeitemlist);
  engine::GameObject* duckObject = youngestDuck(farm);
  clearChildren(farm.chickobjlist, duckObject);
  tutorial.duck = placeDuck(duckObject);
  tutorial.ripeCrop = plantRipeCrop(farm);
  tutorial.tree = plantBearingTree(farm);
}

}  // namespace game

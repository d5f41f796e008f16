// Turning the chosen item into field objects, harvesting, and the two camera moves.
#include "common/farm_state.hpp"
#include "engine/anim/easing.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"
#include "touch/ray_camera.hpp"
#include "common/tap_targets.hpp"
#include "items/item.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

constexpr const char* kInventoryFullLine = "인벤토리 가득참";
// Fruit picked from a tree is produce: a category no tap reacts to.
constexpr std::int32_t kFruitCategory = 2;

std::int32_t categoryOfIcon(const engine::GameObject* icon, std::int32_t otherwise) {
  const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
  return record != nullptr ? record->Playeritem : otherwise;
}

}  // namespace

slot* rayCamera::chosenSlot() const {
  if (Choice < 0 || Choice >= slot::kSlotCount) return nullptr;
  slot* chosen = itembox[static_cast<std::size_t>(Choice)];
  // Only a slot that holds a stack has a unit to spend.
  return chosen != nullptr && chosen->itemOX == 1 ? chosen : nullptr;
}

engine::GameObject* rayCamera::placeChosen(engine::Vec3 at, engine::GameObject* parent) {
  slot* chosen = chosenSlot();
  if (chosen == nullptr || !chosen->Prefab || parent == nullptr) return nullptr;
  engine::GameObject& placed = engine::instantiate(chosen->Prefab, *parent, at);
  chosen->ItemManager();
  return &placed;
}

void rayCamera::placeAndEdit(engine::GameObject* parent) {
  engine::GameObject* placed =
      placeChosen({MousePosition2.x, MousePosition2.y, kPlacedDepth}, parent);
  if (placed == nullptr || Drag == nullptr) return;
  // The new object goes straight into edit mode, already held.
  Drag->rayClick();
  Drag->rayHit(*placed);
}

void rayCamera::placeEgg() {
  if (duckparent == nullptr) return;
  const std::int32_t herdSize = farm != nullptr ? farm->animalnum : 0;
  if (static_cast<std::int32_t>(duckparent->childCount()) >= herdSize) {
    if (duckFullPage != nullptr) duckFullPage->setActive(true);
    return;
  }
  playFarmSound();
  placeChosen({MousePosition2.x, MousePosition2.y, kPlacedDepth}, duckparent);
}

engine::GameObject* rayCamera::itemdef(engine::Vec3 mousepos) {
  return placeChosen({mousepos.x, mousepos.y, kPlacedDepth}, itemparent);
}

engine::GameObject* rayCamera::treedef(engine::Vec3 mousepos) {
  return placeChosen({mousepos.x, mousepos.y, kPlacedDepth}, treeparent);
}

engine::GameObject* rayCamera::bigitemdef(engine::Vec3 mousepos) {
  return placeChosen({mousepos.x, mousepos.y, kPlacedDepth}, itemparent);
}

engine::GameObject* rayCamera::roaditemdef(engine::Vec3 mousepos) {
  return placeChosen({mousepos.x, mousepos.y, kPlacedDepth}, itemparent);
}

void rayCamera::wetBottomdef() {
  // The watered ground stays under the new crop.
  if (placeChosen({MousePosition2.x, MousePosition2.y, kPlacedDepth}, cropparent) != nullptr)
    playFarmSound();
}

void rayCamera::itemminus() {
  if (slot* chosen = chosenSlot()) chosen->ItemManager();
}

void rayCamera::cropItemdef(engine::GameObject& destroyItem) {
  engine::GameObject* hit = target.get();
  auto* crop = hit != nullptr ? hit->getComponent<CropTap>() : nullptr;
  if (crop == nullptr) return;
  Code = crop->producecode();
  Slot_playeritem = crop->producecategory();
  engine::GameObject* icon = crop->produceicon();
  target.reset(icon);
  const std::int32_t extra = crop->extraunits();
  if (Additem(Code, icon, Slot_playeritem) == 0) {
    engine::log(kInventoryFullLine);  // the crop stays ripe for a later try
    crop->harvestRefused();
    return;
  }
  // The first unit decides; whatever of the rest does not fit is lost with the crop.
  for (std::int32_t i = 0; i < extra; ++i) (void)Additem(Code, icon, Slot_playeritem);
  crop->harvested();
  scene().destroy(destroyItem);
}

void rayCamera::treedef() {
  engine::GameObject* hit = target.get();
  auto* tree = hit != nullptr ? hit->getComponent<TreeTap>() : nullptr;
  if (tree == nullptr) return;
  if (!tree->bearing()) {
    tree->setUIbool(true);
    tree->UIdef();
    return;
  }
  playFarmSound();
  Code = tree->fruitcode();
  const std::int32_t extra = tree->extraunits();
  engine::GameObject* icon = tree->fruiticon();
  target.reset(icon);
  Slot_playeritem = categoryOfIcon(icon, kFruitCategory);
  if (Additem(Code, icon, Slot_playeritem) == 0) {
    engine::log(kInventoryFullLine);  // the apples stay on the tree
    tree->harvestRefused();
    return;
  }
  tree->appleX();
  for (std::int32_t i = 0; i < extra; ++i) (void)Additem(Code, icon, Slot_playeritem);
  tree->picked();
}

void rayCamera::returnCamSize() {
  if (engine::Camera* main = scene().mainCamera())
    engine::tweenCameraSize(*main, kHomeCameraSize, kCameraMoveSeconds).setEase(engine::Ease::OutQuart);
}

void rayCamera::setCamPos(engine::Vec3 pos) {
  engine::tweenPosition(gameObject(), pos, kCameraMoveSeconds).setEase(engine::Ease::OutQuart);
}

}  // namespace game

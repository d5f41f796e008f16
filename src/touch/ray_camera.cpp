#include "touch/ray_camera.hpp"

#include <array>
#include <string_view>

#include "common/farm_state.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/panel/background.hpp"
#include "engine/audio/sound.hpp"
#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"
#include "touch/field_picker.hpp"
#include "common/tap_targets.hpp"
#include "items/item_category.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

using TapRow = void (rayCamera::*)(engine::GameObject&);

struct TagAction {
  std::string_view tag;
  TapRow action;
};

}  // namespace

void rayCamera::start() { Camera = gameObject().getComponent<engine::Camera>(); }

// ---- tap recognition ------------------------------------------------------------------------

void rayCamera::update(float dt) {
  // Edit mode or an open inventory has the field: this frame is not ours, and the timer waits.
  if (inventoryOn != kGateOpen) return;
  const engine::Input& input = game().input();
  if (input.touchCount() != 1) return;
  const engine::Touch& touch = *input.touch(0);
  // A touch that began on the user interface belongs to it for its whole life.
  if (input.ownedByUi(touch.fingerId)) return;
  const bool tap = readTap(touch, dt);
  // A gesture that ever had a second finger on the screen (a pinch, a two-finger hold) is no
  // tap, however far apart its fingers lift.
  if (tap && input.sequencePeak() == 1) dispatchTap(touch.position);
}

bool rayCamera::readTap(const engine::Touch& touch, float dt) {
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      touchTimer = 0;
      return false;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      touchTimer += dt;
      return false;
    case engine::TouchPhase::Canceled:
      return false;
    case engine::TouchPhase::Ended:
      // A long press or a drag is not a tap.
      if (taptime::tooLong(touchTimer)) return false;
      touchTimer = 0;
      return true;
  }
  return false;
}

// ---- dispatch -------------------------------------------------------------------------------

void rayCamera::dispatchTap(engine::Vec2 screenPoint) {
  if (Camera == nullptr) return;
  MousePosition = Camera->screenToWorld(screenPoint);
  engine::GameObject* hit = pickFieldObject(scene(), {MousePosition.x, MousePosition.y});
  if (hit == nullptr) return;
  target.reset(hit);
  MousePosition2 = hit->position();
  if (buildingmovecondition) {
    // Building-move mode: a tile tap moves the building there, and nothing else happens.
    if (hit->compareTag("bottom") && building != nullptr && building->compareTag("building")) {
      if (auto* mover = building->getComponent<BuildingMoveTap>()) mover->movedef(MousePosition2);
    }
    return;
  }
  dispatchOnTag(*hit);
}

void rayCamera::dispatchOnTag(engine::GameObject& hit) {
  // Tested in this order; the first tag that matches wins.
  static constexpr std::array<TagAction, 13> kTable{{
      {"item", &rayCamera::tapItem},
      {"building", &rayCamera::tapBuilding},
      {"shop", &rayCamera::tapShop},
      {"bottom", &rayCamera::tapGround},
      {"crop", &rayCamera::tapGrowingCrop},
      {"cropitem", &rayCamera::tapRipeCrop},
      {"duckEgg", &rayCamera::tapWaitingEgg},
      {"duckEggHatch", &rayCamera::tapHatchingEgg},
      {"wetbottom", &rayCamera::tapWetBottom},
      {"duck", &rayCamera::tapDuck},
      {"background", &rayCamera::tapBackground},
      {"tree", &rayCamera::tapTree},
      {"box", &rayCamera::tapBox},
  }};
  for (const TagAction& row : kTable) {
    if (hit.compareTag(row.tag)) {
      (this->*row.action)(hit);
      return;
    }
  }
}

void rayCamera::tapItem(engine::GameObject&) {
  // Placed decorations answer only in edit mode.
}

void rayCamera::tapBuilding(engine::GameObject& hit) {
  if (auto* opened = hit.getComponent<BuildingTap>()) opened->build();
  returnCamSize();
}

void rayCamera::tapShop(engine::GameObject& hit) {
  auto* shop = hit.getComponent<ShopTap>();
  if (shop != nullptr) {
    shop->pricedef();
    shop->shopIslandLockCheck();
  }
  if (auto* opened = hit.getComponent<BuildingTap>()) opened->build();
  if (shop != nullptr) shop->checkItemLock();
  returnCamSize();
}

void rayCamera::tapGround(engine::GameObject&) {
  switch (Playeritem) {
    case itemcategory::kFarmingTool: {
      if (!farmBottom || itemparent == nullptr) return;
      engine::GameObject& wet = engine::instantiate(
          farmBottom, *itemparent, {MousePosition2.x, MousePosition2.y, kWetBottomDepth});
      if (auto* sprite = wet.getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kWetBottomOrder;
      playFarmSound();
      return;
    }
    case itemcategory::kSmallItem:
    case itemcategory::kBigItem:
      placeAndEdit(itemparent);
      return;
    case itemcategory::kFruitTree:
      placeAndEdit(treeparent);
      return;
    case itemcategory::kDuckEgg:
      placeEgg();
      return;
    default:
      return;
  }
}

void rayCamera::tapGrowingCrop(engine::GameObject& hit) {
  returnCamSize();
  if (auto* crop = hit.getComponent<CropTap>()) {
    crop->UItrue();
    crop->setUIbool(true);
  }
  playFarmSound();
}

void rayCamera::tapRipeCrop(engine::GameObject& hit) { cropItemdef(hit); }

void rayCamera::tapWaitingEgg(engine::GameObject& hit) {
  returnCamSize();
  if (auto* egg = hit.getComponent<EggTap>()) egg->eggUITrue();
  playFarmSound();
}

void rayCamera::tapHatchingEgg(engine::GameObject& hit) {
  auto* hatcher = EggManager != nullptr ? EggManager->getComponent<EggHatcher>() : nullptr;
  auto* egg = hit.getComponent<EggTap>();
  if (hatcher == nullptr || egg == nullptr) return;
  // An egg whose kind hatches nothing stays: removing it would take the player's egg for no duck.
  if (hatcher->runDuckEgg(egg->eggcode(), {MousePosition2.x, MousePosition2.y, kHatchDepth}))
    scene().destroy(hit);
}

void rayCamera::tapWetBottom(engine::GameObject& hit) {
  if (Playeritem == itemcategory::kFarmingTool) {
    scene().destroy(hit);
    playFarmSound();
  } else if (Playeritem == itemcategory::kSeed) {
    wetBottomdef();
  }
}

void rayCamera::tapDuck(engine::GameObject& hit) {
  if (Playeritem == itemcategory::kChickPotion) {
    if (chickMedicine == nullptr) return;
    if (auto* potion = chickMedicine->getComponent<ChickPotionTap>()) {
      potion->changeduck(hit);
      potion->changeUI();
    }
    chickMedicine->setActive(true);
    return;
  }
  // Stop the camera beside the duck, so its panel does not cover it.
  MousePosition2.x += kDuckViewShift;
  MousePosition2.z = kCameraDepth;
  setCamPos(MousePosition2);
  returnCamSize();
  if (auto* walker = hit.getComponent<duck>()) walker->touchOX = true;
  if (auto* condition = hit.getComponent<duckCondition>()) condition->duckinfo();
}

void rayCamera::tapBackground(engine::GameObject& hit) {
  if (auto* backdrop = hit.getComponent<background>()) backdrop->Xback();
}

void rayCamera::tapTree(engine::GameObject&) {
  returnCamSize();
  treedef();
}

void rayCamera::tapBox(engine::GameObject& hit) {
  returnCamSize();
  if (auto* box = hit.getComponent<BoxTap>()) box->boxdef();
}

void rayCamera::playFarmSound() {
  if (farmAudio != nullptr) farmAudio->play();
}

}  // namespace game

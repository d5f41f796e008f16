#include "tutorial/touch_guide.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/farm_state.hpp"
#include "common/tap_targets.hpp"
#include "ducks/compose/duck_compose.hpp"
#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "eggs/duck_egg_manager.hpp"
#include "engine/collision/collider.hpp"
#include "eggs/duck_egg_ui.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"
#include "items/item_category.hpp"
#include "items/slot.hpp"
#include "touch/field_picker.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

using tutorial::GuideStep;
using tutorial::TapCheck;

void play(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

bool has(const GuideStep& step, tutorial::StepFlag flag) { return (step.flags & flag) != 0; }

}  // namespace

// ---- life and the finger --------------------------------------------------------------------

void TouchGuide::onEnable() {
  // Only the first enabling starts the tutorial; the target is never hidden after that.
  if (started_) return;
  started_ = true;
  isClick = false;
  startGuide1();
}

void TouchGuide::update(float) {
  if (!waiting_ || camera == nullptr) return;
  for (const engine::Touch& touch : game().input().touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    const engine::Vec3 world = camera->screenToWorld(touch.position);
    if (covers({world.x, world.y})) {
      pointerDown();
      return;
    }
  }
}

bool TouchGuide::covers(engine::Vec2 fieldPoint) const {
  const engine::Vec3 at = gameObject().position();
  return std::fabs(fieldPoint.x - at.x) <= catchSize_.x / 2 &&
         std::fabs(fieldPoint.y - at.y) <= catchSize_.y / 2;
}

void TouchGuide::pointerDown() {
  // The step already has its tap and moves on at its next look: a quick second tap would
  // otherwise act twice (two batches of feed, two eggs) for one step.
  if (isClick) return;
  engine::GameObject* hit = hitAtTarget();
  if (hit == nullptr) return;  // nothing here: the step keeps waiting
  // An egg still counting down has nothing to hatch: letting this tap count would walk the
  // player past the hatch with the egg still lying there.
  if (hit->compareTag(DuckEggUI::kWaitingTag)) return;
  isClick = true;
  engine::log("True");
  if (RayCamera != nullptr) {
    Playeritem = RayCamera->Playeritem;
    RayCamera->target.reset(hit);
  }
  engine::log(hit->name());
  itemPosition = hit->position();
  actOn(*hit);
}

// ---- what lies under the target --------------------------------------------------------------

engine::GameObject* TouchGuide::hitAtTarget() {
  const engine::Vec3 at = gameObject().position();
  if (engine::GameObject* control = controlAt({at.x, at.y})) return control;
  // A control's spot before the control shows (a page still on its way) has nothing to press;
  // the field under it is not what the step is about.
  if (onControl_) return nullptr;
  return pickFieldObject(scene(), {at.x, at.y});
}

engine::GameObject* TouchGuide::controlAt(engine::Vec2 fieldPoint) const {
  if (camera == nullptr) return nullptr;
  const engine::UiSystem& ui = scene().ui();
  const engine::Vec2 canvasPoint = ui.screenToCanvas(camera->worldToScreen({fieldPoint.x, fieldPoint.y, 0}));
  // The last one listed wins, as a page drawn over another would.
  engine::GameObject* found = nullptr;
  for (engine::Button* button : guideButtons) {
    if (button == nullptr) continue;
    engine::GameObject& face = button->gameObject();
    if (!face.activeInHierarchy()) continue;
    engine::UiFrame frame;
    if (ui.frameOf(face, frame) && frame.contains(canvasPoint)) found = &face;
  }
  return found;
}

void TouchGuide::actOn(engine::GameObject& hit) {
  if (hit.compareTag("bottom")) {
    tapGround();
  } else if (hit.compareTag("wetbottom")) {
    tapWetBottom(hit);
  } else if (hit.compareTag(DuckEggUI::kReadyTag)) {
    tapHatch(hit);
  } else if (hit.compareTag("button")) {
    tapControl(hit);
  } else if (hit.compareTag("cropitem")) {
    if (RayCamera != nullptr) RayCamera->cropItemdef(hit);
  } else if (hit.compareTag("tree")) {
    if (RayCamera != nullptr) RayCamera->treedef();
  } else if (hit.compareTag("building")) {
    tapBuilding(hit);
  } else if (hit.compareTag("duck")) {
    tapDuck(hit);
  }
}

void TouchGuide::tapGround() {
  switch (Playeritem) {
    case itemcategory::kDuckEgg:
      layEgg();
      return;
    case itemcategory::kSmallItem:
      play(normalAudio);
      if (RayCamera != nullptr) (void)RayCamera->itemdef(itemPosition);
      return;
    case itemcategory::kFarmingTool: {
      if (!farmBottom || RayCamera == nullptr || RayCamera->itemparent == nullptr) return;
      engine::GameObject& wet = engine::instantiate(
          farmBottom, *RayCamera->itemparent, {itemPosition.x, itemPosition.y, kWetBottomDepth});
      if (auto* sprite = wet.getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kWetBottomOrder;
      play(farmAudio);
      return;
    }
    default:
      return;
  }
}

void TouchGuide::layEgg() {
  if (RayCamera == nullptr || RayCamera->duckparent == nullptr) return;
  engine::GameObject& herd = *RayCamera->duckparent;
  const std::int32_t herdSize = RayCamera->farm != nullptr ? RayCamera->farm->animalnum : 0;
  if (static_cast<std::int32_t>(herd.childCount()) >= herdSize) return;
  const std::int32_t choice = RayCamera->Choice;
  if (choice < 0 || choice >= slot::kSlotCount) return;
  slot* chosen = RayCamera->itembox[static_cast<std::size_t>(choice)];
  if (chosen == nullptr || chosen->itemOX != 1 || !chosen->Prefab) return;
  play(farmAudio);
  engine::GameObject& egg =
      engine::instantiate(chosen->Prefab, herd, {itemPosition.x, itemPosition.y, kEggDepth});
  // The egg's picture (and the circle that answers taps) rises above its foot; standing it so
  // that circle sits on the tapped spot centres it on the tile and lets the hatch step's tap,
  // on the same spot, find it.
  if (const auto* circle = egg.getComponent<engine::Collider>()) {
    egg.setPosition({itemPosition.x - circle->offset.x, itemPosition.y - circle->offset.y, kEggDepth});
  }
  chosen->ItemManager();
  if (auto* bubble = egg.getComponent<DuckEggUI>()) {
    // The tutorial's egg is ready by the end of the pause that follows laying it.
    bubble->eggSpawnTime = std::min(bubble->eggSpawnTime, kTutorialEggSeconds);
    bubble->eggUITrue();
  }
}

void TouchGuide::tapWetBottom(engine::GameObject& hit) {
  if (Playeritem != itemcategory::kSeed || RayCamera == nullptr) return;
  RayCamera->MousePosition2 = hit.position();
  RayCamera->wetBottomdef();
}

void TouchGuide::tapHatch(engine::GameObject& hit) {
  auto* manager = RayCamera != nullptr && RayCamera->EggManager != nullptr
                      ? RayCamera->EggManager->getComponent<DuckEggManager>()
                      : nullptr;
  if (manager != nullptr) manager->tutorialDuckEgg({itemPosition.x, itemPosition.y, kHatchDepth});
  scene().destroy(hit);
}

void TouchGuide::tapControl(engine::GameObject& hit) {
  if (DuckCompose != nullptr) DuckCompose->selectduck = &hit;
  engine::log(hit.name());
  // A greyed control takes the tap and does nothing, as it would under a finger.
  auto* button = hit.getComponent<engine::Button>();
  if (button != nullptr && button->interactable) button->click();
}

void TouchGuide::tapBuilding(engine::GameObject& hit) {
  if (auto* building = hit.getComponent<BuildingTap>()) building->build();
}

void TouchGuide::tapDuck(engine::GameObject& hit) {
  if (auto* walker = hit.getComponent<duck>()) walker->touchOX = true;
  if (auto* condition = hit.getComponent<duckCondition>()) condition->duckinfo();
}

// ---- the sequences ----------------------------------------------------------------------------

void TouchGuide::startGuide1() { startSequence(0); }
void TouchGuide::startGuide2() { startSequence(1); }
void TouchGuide::startGuide3() { startSequence(2); }
void TouchGuide::startGuide4() { startSequence(3); }

void TouchGuide::startSequence(int n) {
  // A page button pressed twice must not run two sequences side by side.
  if (running_ >= 0) return;
  running_ = n;
  engine::startSequence(*this, runSequence(n));
}

void TouchGuide::guide1(engine::Vec3 pointPos) { gameObject().setPosition(pointPos); }

void TouchGuide::maskPoint(engine::Vec3 maskPos, engine::Vec2 maskSize) {
  catchSize_ = maskSize;
  if (mask == nullptr) return;
  mask->setLocalPosition({maskPos.x, maskPos.y, mask->localPosition().z});
  mask->rect().sizeDelta = {kMaskOpenSize, kMaskOpenSize};
  engine::tweenSize(*mask, maskSize, kMaskCloseSeconds);
}

void TouchGuide::guideOn(engine::GameObject* guide) {
  if (guide == nullptr) return;
  engine::GameObject* panel = guide->childCount() > 0 ? guide->child(0) : nullptr;
  if (panel != nullptr) panel->setLocalScale({0, 0, 1});
  guide->setActive(true);
  if (panel != nullptr) engine::tweenScale(*panel, {1, 1, 1}, kPopSeconds);
  play(goodSound);
}

void TouchGuide::beginStep(const GuideStep& step) {
  onControl_ = has(step, tutorial::kOnControl);
  if (has(step, tutorial::kUnlockFirst)) setShown(uiLockImage, false);
  if (has(step, tutorial::kShowMaskFirst)) setShown(mask, true);
  if (has(step, tutorial::kKeepSpot)) return;
  maskPoint({step.maskCentre.x, step.maskCentre.y, 0}, step.maskSize);
  guide1(step.target);
}

engine::Sequence TouchGuide::runSequence(int n) {
  const std::span<const GuideStep> steps = tutorial::sequenceSteps(n);
  setShown(mask, true);
  const auto tapped = [this] { return isClick; };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const GuideStep& step = steps[i];
    step_ = static_cast<int>(i);
    // The first step of the first sequence keeps the flag the enabling cleared; every other
    // step forgets taps made during the pause before it.
    if (n != 0 || i != 0) isClick = false;
    beginStep(step);
    showHint(n, i);
    waiting_ = true;
    if (has(step, tutorial::kFiveTaps)) {
      for (int tap = 0; tap < tutorial::kFiveTapCount; ++tap) {
        co_await engine::every(tutorial::kTapPollSeconds, tapped);
        isClick = false;
      }
    } else if (step.check == TapCheck::EveryFrame) {
      co_await engine::until(tapped);
    } else {
      co_await engine::every(tutorial::kTapPollSeconds, tapped);
    }
    waiting_ = false;
    if (has(step, tutorial::kHideDuckPanel)) setShown(duckUI, false);
    if (has(step, tutorial::kHideMaskAfter)) {
      setShown(mask, false);
      hideHint();
    }
    if (step.pause > 0) co_await engine::seconds(step.pause);
  }
  endSequence(n);
}

void TouchGuide::showHint(int sequence, std::size_t step) {
  if (hintBanner == nullptr || hintLine == nullptr) return;
  const auto& lines = stepHints[static_cast<std::size_t>(sequence)];
  if (step >= lines.size()) {
    hideHint();
    return;
  }
  hintLine->setText(lines[step]);
  const bool spotInUpperHalf =
      camera != nullptr && gameObject().position().y > camera->gameObject().position().y;
  const engine::Vec2 place = spotInUpperHalf ? hintBottomPlace : hintTopPlace;
  hintBanner->setLocalPosition({place.x, place.y, hintBanner->localPosition().z});
  hintBanner->setActive(true);
}

void TouchGuide::hideHint() { setShown(hintBanner, false); }

void TouchGuide::endSequence(int n) {
  isClick = false;
  hideHint();
  setShown(uiLockImage, false);
  if (n == 1) setShown(house, false);
  running_ = -1;
  step_ = -1;
  // The pages are read under their own dim cover: a hole left over the last step's spot
  // would point at nothing while they show. The next sequence brings the spotlight back.
  setShown(mask, false);
  guideOn(guideArray[static_cast<std::size_t>(n)]);
}

}  // namespace game

/*
 * Runs the countdown of each field egg and the one timer bubble the eggs share. The link between
 * them has two halves: isUItrue on the egg and eggOBJ on the bubble, which eggUITrue sets
 * together. Camera dragging is switched off while the bubble is open, and each way of closing it
 * switches dragging on again.
 */
#include "eggs/duck_egg_ui.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"
#include "field/draw_order.hpp"
#include "items/item.hpp"

namespace game {
namespace {

// Gives null both for a missing object and for one without the bubble component, so callers need a
// single check.
DuckEggUIQuit* bubbleOf(engine::GameObject* eggUI) {
  return eggUI != nullptr ? eggUI->getComponent<DuckEggUIQuit>() : nullptr;
}

}  // namespace

// The whole-second delay is copied into the running float here, so changing eggSpawnTimeData
// afterwards does not move a countdown already under way.
void DuckEggUI::awake() {
  gameObject().setTag(kWaitingTag);
  eggSpawnTime = static_cast<float>(eggSpawnTimeData);
  changeMoveInt(0);
}

void DuckEggUI::start() {
  // An egg stands where it was put: its draw order follows its height once.
  const int order = drawOrderFromHeight(gameObject().position().y);
  // The sprite sits on a child object and not on the egg itself, hence the walk over the children.
  for (engine::GameObject* part : gameObject().children())
    if (auto* sprite = part->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void DuckEggUI::update(float dt) {
  eggSpawnTime -= dt;
  // This branch runs again on each frame after zero, repeating the same tag and look. Closing the
  // bubble through Click clears isUItrue, so the block below does not go on to write a negative
  // number.
  if (eggSpawnTime <= 0) {
    if (isUItrue) {
      if (DuckEggUIQuit* bubble = bubbleOf(eggUI)) bubble->Click();
    }
    gameObject().setTag(kReadyTag);
    changeMoveInt(1);
    isEggTrue = false;
  }
  if (isUItrue) {
    DuckEggUIQuit* bubble = bubbleOf(eggUI);
    // The fraction is cut off, not rounded: 3.9 seconds left reads "3", and the last second reads
    // "0".
    if (bubble != nullptr && bubble->countdown != nullptr)
      bubble->countdown->setText(fmt::format("{0}", static_cast<int>(std::trunc(eggSpawnTime))));
  }
}

void DuckEggUI::eggUITrue() {
  DuckEggUIQuit* bubble = bubbleOf(eggUI);
  // The bubble is shared: taking it over for this egg means the egg it showed before no
  // longer owns it (so that egg turning ready cannot close it under this one).
  if (bubble != nullptr) {
    engine::GameObject* previous = bubble->eggOBJ.get();
    if (previous != nullptr && previous != &gameObject())
      if (auto* other = previous->getComponent<DuckEggUI>()) other->isUItrue = false;
  }
  isUItrue = true;
  if (eggUI != nullptr) eggUI->setActive(true);
  if (drag != nullptr) drag->setActive(false);
  if (bubble == nullptr) return;
  bubble->eggOBJ.reset(&gameObject());
  (void)bubble->placeOver(gameObject());
  // Written at once so that the bubble does not show the previous egg's seconds until the next
  // update.
  if (bubble->countdown != nullptr)
    bubble->countdown->setText(fmt::format("{0}", static_cast<int>(std::trunc(eggSpawnTime))));
}

// An egg without an item record reports code 0.
std::int32_t DuckEggUI::eggcode() const {
  const auto* record = gameObject().getComponent<item>();
  return record != nullptr ? record->itemcode : 0;
}

void DuckEggUI::changeMoveInt(int n) {
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setInteger("moveint", n);
}

// Clears the owner's flag first, so that egg stops writing to the bubble. eggOBJ is left as it is
// until eggUITrue binds the bubble to another egg.
void DuckEggUIQuit::Click() {
  if (engine::GameObject* egg = eggOBJ.get())
    if (auto* owner = egg->getComponent<DuckEggUI>()) owner->isUItrue = false;
  if (drag != nullptr) drag->setActive(true);
  gameObject().setActive(false);
}

// Lifts the egg's foot by kBubbleLift, so a foot at y = 2 gives 3.3, then goes from world to
// screen to canvas units. Without a main camera the bubble stays where it was.
bool DuckEggUIQuit::placeOver(const engine::GameObject& egg) {
  engine::Camera* camera = gameObject().scene().mainCamera();
  if (camera == nullptr) return false;
  const engine::Vec3 foot = egg.position();
  const engine::Vec2 screen = camera->worldToScreen({foot.x, foot.y + kBubbleLift, -9});
  const engine::Vec2 canvas = gameObject().scene().ui().screenToCanvas(screen);
  gameObject().setLocalPosition({canvas.x, canvas.y, 0});
  return true;
}

void DuckEggUIQuit::update(float) {
  engine::GameObject* egg = eggOBJ.get();
  // The egg hatched (or was taken away) under an open bubble: the bubble goes with it.
  if (egg == nullptr || egg->isDestroyed()) {
    // The same closing steps as Click, without the flag, since no living egg is left to carry it.
    if (drag != nullptr) drag->setActive(true);
    gameObject().setActive(false);
    return;
  }
  (void)placeOver(*egg);
}

}  // namespace game

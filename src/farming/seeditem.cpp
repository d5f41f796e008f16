/*
 * Runs one planted crop from set-up to ripeness. awake fixes the drawing order, the growth times
 * and the first picture; update then counts down while farmbool is set and writes the timer label
 * while UIbool is set. Farmwork leaves the split time in hour, minute and second, which UItime
 * turns into text. Ripening clears farmbool, so the countdown ends there, and the harvest calls
 * only pass the outcome on to the feedback object.
 */
#include "farming/seeditem.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "field/draw_order.hpp"
#include "farming/crop_ui.hpp"
#include "farming/harvest_feedback.hpp"
#include "farming/timer_panel.hpp"

namespace game {
namespace {

constexpr const char* kGrowingTag = "crop";
constexpr const char* kRipeTag = "cropitem";

void show(engine::GameObject* picture, bool shown) {
  if (picture != nullptr) picture->setActive(shown);
}

}  // namespace

void seeditem::awake() {
  renderer = gameObject().getComponent<engine::SpriteRenderer>();
  layernumber = drawOrderFromHeight(gameObject().position().y);
  if (renderer != nullptr) renderer->sortingOrder = layernumber;
  layernum();
  // A class outside the table keeps the times it was given.
  if (croptime >= 1 && croptime <= static_cast<std::int32_t>(kGrowthClasses.size())) timecheck();
  gameObject().setTag(kGrowingTag);
  show(crop1, true);
  show(crop2, false);
  UIbool = false;
  farmbool = true;
}

// The countdown goes first so that the label shows this frame's time and not the last one's.
void seeditem::update(float dt) {
  if (farmbool) Farmwork(dt);
  if (UIbool) UItime();
}

void seeditem::Farmwork(float dt) {
  // A crop ripens on the update after its time drops below zero; exactly 0 still counts as
  // growing. From 0.01 a step of 0.02 leaves -0.01, and the next update ripens it.
  if (time < 0) {
    ripen();
    return;
  }
  time -= dt;
  // Class 1 starts at 30 with a threshold of 10, so the pictures change once more than 20 seconds
  // have passed.
  if (time < time2) {
    show(crop2, true);
    show(crop1, false);
  }
  const TimeSplit split = splitRemaining(time);
  hour = split.hour;
  minute = split.minute;
  second = split.second;
}

void seeditem::ripen() {
  show(crop2, true);
  show(crop1, false);
  // Bounds 1 and 4 give 1, 2 or 3. Clearing farmbool below keeps this draw from being repeated.
  randomnum = scene().random().rangeExclusive(randomnum1, randomnum2);
  gameObject().setTag(kRipeTag);
  farmbool = false;
}

void seeditem::UItime() {
  engine::Text* label = timerLabelOf(UI);
  if (label == nullptr) return;
  const std::string_view text = timeLabel({hour, minute, second}, label_);
  // Only a changed text is handed over: the label is rewritten a few times a second, not every
  // frame.
  if (label->text() != text) label->setText(std::string(text));
}

void seeditem::layernum() {
  // A negative childNum becomes 0 before the cast, which would otherwise turn it into a huge
  // unsigned count.
  const auto count = static_cast<std::size_t>(childNum > 0 ? childNum : 0);
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject* child = gameObject().child(i);
    if (child == nullptr) break;
    if (auto* sprite = child->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = layernumber;
  }
}

void seeditem::UItrue() {
  if (UI == nullptr) return;
  if (auto* panel = UI->getComponent<cropUI>()) panel->showFor(*this);
  if (drag != nullptr) drag->setActive(false);
  const engine::Vec3 at = gameObject().position();
  openTimerPanel(*UI, {at.x, at.y + kCropPanelLift, kPanelDepth},
                 {at.x, at.y + kCropLabelLift, kPanelDepth});
}

void seeditem::timecheck() {
  if (croptime < 1 || croptime > static_cast<std::int32_t>(kGrowthClasses.size())) return;
  // Classes count from 1 and the table from 0, so class 2 reads entry 1, with 3600 seconds. The
  // check above keeps the index in range.
  const GrowthClass& growth = kGrowthClasses[static_cast<std::size_t>(croptime - 1)];
  time = growth.time;
  time2 = growth.time2;
  croptimedata = growth.croptimedata;
}

// Puts a copy of the produce's prefab under the crop's own parent, at the crop's position. The
// crop object itself stays, and nothing is made when icon, prefab or parent is missing.
void seeditem::DestroyseedItem() {
  if (crop == nullptr || !crop->prefab()) return;
  engine::GameObject* parent = gameObject().parent();
  if (parent == nullptr) return;
  engine::instantiate(crop->prefab(), *parent, gameObject().position());
}

void seeditem::harvested() {
  if (feedback != nullptr) feedback->harvested(gameObject().position());
}

void seeditem::harvestRefused() {
  if (feedback != nullptr) feedback->inventoryFull();
}

}  // namespace game

/*
 * Runs a fruit tree's cycle of countdown, fruit and pick. While applegrowOX is false, update takes
 * the frame time off `time` and splits the rest into hour, minute and second; once it runs out the
 * fruit shows and the extra units are drawn. appleX starts the cycle again. The timer panel is
 * shared between trees, so a tree writes its label only while UIbool is set. start must run first,
 * as it finds the renderer and footprint the other methods use.
 */
#include "farming/appletree.hpp"

#include "engine/audio/sound.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "field/drag_collision.hpp"
#include "field/draw_order.hpp"
#include "farming/harvest_feedback.hpp"
#include "farming/seeditem.hpp"
#include "farming/timer_panel.hpp"
#include "farming/tree_ui.hpp"

namespace game {
namespace {

void show(engine::GameObject* picture, bool shown) {
  if (picture != nullptr) picture->setActive(shown);
}

engine::Vec3 positionOf(const engine::GameObject* object) {
  return object != nullptr ? object->position() : engine::Vec3{};
}

}  // namespace

void appletree::start() {
  renderer = gameObject().getComponent<engine::SpriteRenderer>();
  layernumber = drawOrderFromHeight(gameObject().position().y);
  // The order is taken once from the starting height, then layernum hands the same value to the
  // children.
  if (renderer != nullptr) renderer->sortingOrder = layernumber;
  layernum();
  apple1position = positionOf(apple1);
  apple2position = positionOf(apple2);
  applegrowOX = false;
  footprint_ = gameObject().getComponent<dragcollision>();
}

void appletree::update(float dt) {
  if (!applegrowOX) applegrow(dt);
  if (UIbool) treeUItime();
  if (footprint_ != nullptr) showRoom();
}

void appletree::showRoom() {
  // The footprint tints the tree's children; the tree's own picture follows it.
  const bool blocked = footprint_->movebool && !footprint_->posbool;
  // Colours are written only when the blocked state changes, so between changes the renderer's
  // colour is left alone.
  if (blocked == tinted_ || renderer == nullptr) return;
  tinted_ = blocked;
  renderer->color = blocked ? footprint_->falsecolor : dragcollision::kWhite;
}

void appletree::applegrow(float dt) {
  time -= dt;
  // Exactly 0 still counts as growing, and the fruit shows on the next update with a positive dt.
  // A restored tree whose time is already below zero bears fruit on its first update.
  if (time < 0) {
    // The draw is made once per ripening and kept, so repeated reads of extraunits agree. Bounds 1
    // and 4 give 1, 2 or 3.
    randomnum = scene().random().rangeExclusive(randomnum1, randomnum2);
    show(apple1, true);
    show(apple2, true);
    show(apple3, true);
    applegrowOX = true;
    layernum();
    return;
  }
  const TimeSplit split = splitRemaining(time);
  hour = split.hour;
  minute = split.minute;
  second = split.second;
}

void appletree::treeUItime() {
  engine::Text* label = timerLabelOf(treeUI);
  if (label == nullptr) return;
  const std::string_view text = timeLabel({hour, minute, second}, label_);
  // The text is set only when it differs, which spares the label a new string on each frame.
  if (label->text() != text) label->setText(std::string(text));
}

void appletree::layernum() {
  // Child 0 is skipped and keeps its own order. A childNum of 3 sets children 1 and 2, and 0 or 1
  // sets none.
  for (std::int32_t i = 1; i < childNum; ++i) {
    engine::GameObject* child = gameObject().child(static_cast<std::size_t>(i));
    if (child == nullptr) break;
    if (auto* sprite = child->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = layernumber;
  }
}

void appletree::UIdef() {
  if (treesound != nullptr) treesound->play();
  if (treeUI == nullptr) return;
  // The type needs its game:: prefix because the member treeUI hides it. The panel learns its tree
  // before it is opened.
  if (auto* panel = treeUI->getComponent<game::treeUI>()) panel->showFor(*this);
  if (drag != nullptr) drag->setActive(false);
  const engine::Vec3 at = gameObject().position();
  openTimerPanel(*treeUI, {at.x, at.y + kTreePanelLift, kPanelDepth},
                 {at.x, at.y + kTreeLabelLift, kPanelDepth});
}

void appletree::appleX() {
  show(apple1, false);
  show(apple2, false);
  show(apple3, false);
  applegrowOX = false;
  // Refilling the time together with clearing the flag lets update count down again. randomnum
  // keeps the old draw until the next ripening.
  time = timedata;
}

void appletree::picked() {
  if (feedback != nullptr) feedback->harvested(gameObject().position());
}

void appletree::harvestRefused() {
  if (feedback != nullptr) feedback->inventoryFull();
}

}  // namespace game

/*
 * Greets a player whose tutorial setting is pending: the black mask opens, then is hidden as the
 * guide page pops up. The setting changes only when the page is confirmed, so a start before that
 * greets again.
 */
#include "save/cycle/first_start.hpp"

#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "save/cycle/stored_settings.hpp"

namespace game {

void FirstStart::awake() {
  if (farm != nullptr) farm->medalcount = FarmState::kNewFarmMedalCount;
}

void FirstStart::start() { firstGuideOn(); }

void FirstStart::firstGuideOn() {
  if (game().settings().getInt(setting::isTutorial) != setting::kTutorialPending) return;
  fadeOffMask();
  // Both calls wait as long as the mask's tween runs, so hiding the mask does not cut the opening
  // short.
  engine::invoke(*this, kMaskSeconds, &FirstStart::guideOn);
  engine::invoke(*this, kMaskSeconds, &FirstStart::maskOff);
}

void FirstStart::fadeOffMask() {
  if (blackMask == nullptr) return;
  blackMask->rect().sizeDelta = {0, 0};
  blackMask->setActive(true);
  engine::tweenSize(*blackMask, {kMaskOpenSize, kMaskOpenSize}, kMaskSeconds);
}

void FirstStart::maskOff() {
  if (blackMask != nullptr) blackMask->setActive(false);
}

void FirstStart::guideOn() {
  if (firstGuide == nullptr) return;
  engine::GameObject* panel = firstGuide->child(0);
  // Shrunk before the page is switched on, so the panel does not show at full size before it
  // grows.
  if (panel != nullptr) panel->setLocalScale({0, 0, 0});
  firstGuide->setActive(true);
  if (panel != nullptr) engine::tweenScale(*panel, {1, 1, 1}, kPopInSeconds);
}

void FirstStart::firstGuideCheck() {
  game().settings().setInt(setting::isTutorial, setting::kTutorialDone);
  if (firstGuide != nullptr) firstGuide->setActive(false);
  if (normalAudio != nullptr) normalAudio->play();
}

}  // namespace game

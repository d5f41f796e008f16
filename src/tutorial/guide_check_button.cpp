/*
 * Handles the buttons on tutorial pages: turning to the next page, closing a page group to begin
 * another guided sequence, or leaving for the farm scene. The three numbered handlers share one
 * routine and differ only in the sequence they start. Leaving settles the new-farm setting first,
 * then closes the mask and loads the farm after a delay.
 */
#include "tutorial/guide_check_button.hpp"

#include <string>

#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/time/scheduler.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "tutorial/touch_guide.hpp"

namespace game {
namespace {

void play(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

}  // namespace

void GuideCheckButton::guideCheck() {
  if (engine::GameObject* page = gameObject().parent()) page->setActive(false);
  if (parentGuide != nullptr) {
    // Pages are the group's children in order: with three pages, nownum 1 opens child 2, while
    // nownum 2 gives 3 and opens nothing.
    const auto next = static_cast<std::size_t>(nownum + 1);
    if (next < parentGuide->childCount()) parentGuide->child(next)->setActive(true);
  }
  play(normalSound);
}

void GuideCheckButton::lastGuideCheck1() { lastGuideCheck(&TouchGuide::startGuide2); }
void GuideCheckButton::lastGuideCheck2() { lastGuideCheck(&TouchGuide::startGuide3); }
void GuideCheckButton::lastGuideCheck3() { lastGuideCheck(&TouchGuide::startGuide4); }

void GuideCheckButton::lastGuideCheck(void (TouchGuide::*begin)()) {
  if (uiLockPage != nullptr) uiLockPage->setActive(true);
  if (parentGuide != nullptr) parentGuide->setActive(false);
  // TouchGuide ignores this call while a sequence is still running, so a repeated press cannot
  // start two.
  if (touchGuide != nullptr) (touchGuide->*begin)();
  play(normalSound);
}

bool GuideCheckButton::asksForNewFarm(const engine::GameObject& anyObject) {
  return !anyObject.scene().game().dataFolder().exists(savefile::J_savetime.name);
}

void GuideCheckButton::loadNormalScene() {
  // A second press while the mask closes would load the farm twice.
  if (ending_) return;
  // Nothing here clears the flag, so each button ends the tutorial at most once.
  ending_ = true;
  // "isTutorial" stays as it is: the farm's first guide page settles it.
  if (asksForNewFarm(gameObject())) {
    game().settings().setInt(setting::firstStart, 0);
  } else {
    engine::log("tutorial ended with a saved farm present: the farm is kept");
  }
  play(normalSound);
  fadeMask();
  // The 0.6 second delay outlasts the 0.5 second fade, so the mask has closed before loading
  // starts.
  engine::invoke(*this, kLoadDelay, &GuideCheckButton::loadScene);
}

void GuideCheckButton::fadeMask() {
  if (blackMask == nullptr) return;
  blackMask->rect().sizeDelta = {kMaskOpenSize, kMaskOpenSize};
  blackMask->setActive(true);
  engine::tweenSize(*blackMask, {0, 0}, kFadeSeconds);
}

void GuideCheckButton::loadScene() {
  auto load = game().scenes().loadSceneAsync(std::string(scenename::farm));
  if (load) load->allowSceneActivation = true;
}

}  // namespace game

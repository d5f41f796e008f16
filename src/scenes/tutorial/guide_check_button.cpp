/*
 * Leaves the tutorial for the farm: it stores the first-start setting, starts closing the mask and
 * schedules the load. The 0.6 s delay outlasts the 0.5 s fade, so the mask has time to close
 * first.
 */
#include "scenes/tutorial/guide_check_button.hpp"

#include <string>

#include "engine/anim/tween.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/time/scheduler.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"

namespace game {

void GuideCheckButton::loadNormalScene() {
  // "isTutorial" stays as it is: the farm's first guide page settles it.
  game().settings().setInt(setting::firstStart, 0);
  fadeMask();
  engine::invoke(*this, kLoadDelay, &GuideCheckButton::loadScene);
}

void GuideCheckButton::fadeMask() {
  // Without a mask the fade is skipped, but the load still follows after the same delay.
  if (blackMask == nullptr) return;
  // The size is reset before the mask is shown, so each fade starts from the open hole.
  blackMask->rect().sizeDelta = {kMaskOpenSize, kMaskOpenSize};
  blackMask->setActive(true);
  engine::tweenSize(*blackMask, {0, 0}, kFadeSeconds);
}

void GuideCheckButton::loadScene() {
  auto load = game().scenes().loadSceneAsync(std::string(scenename::farm));
  if (load) load->allowSceneActivation = true;
}

}  // namespace game

#include "save/cycle/loding.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "save/cycle/saved_farm.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"

namespace game {

void loding::update(float dt) {
  if (!isTime3) {
    if (time >= kStartButtonDelay) {
      isTime3 = true;
      if (startButton != nullptr) startButton->setActive(true);
    }
  } else if (static_cast<double>(time) >= kBlinkInterval) {
    // The clock is not reset when the button shows, so the first blink comes one frame later.
    blink();
    time = 0;
  }
  time += dt;
}

void loding::blink() {
  if (starttext == nullptr) {
    inout = !inout;
    return;
  }
  starttext->setOpacity(inout ? 0.0f : 1.0f);
  inout = !inout;
}

void loding::loadStart() {
  if (startButton != nullptr) startButton->setActive(false);
  if (starttext != nullptr) starttext->gameObject().setActive(false);
  if (Loading != nullptr) Loading->gameObject().setActive(true);
  engine::startSequence(*this, Load());
}

void loding::loadTutorialCheck() {
  engine::Settings& settings = game().settings();
  if (settings.hasKey(setting::isTutorial)) {
    isTutorial = settings.getInt(setting::isTutorial);
    engine::log("dataOn");
    return;
  }
  const std::string& folder = game().dataFolder().path();
  settleSavedFarm(folder, diskSaveFiles());
  if (settings.foundDamaged() && savedFarmExists(folder, diskSaveFiles())) {
    // The settings were lost, the farm was not: this is a returning player, and the tutorial
    // would only lead to a new farm.
    engine::logError("the stored settings were damaged but a saved farm is here: restoring it");
    settings.setInt(setting::isTutorial, setting::kTutorialDone);
    isTutorial = setting::kTutorialDone;
    return;
  }
  settings.setInt(setting::isTutorial, setting::kTutorialPending);
  isTutorial = setting::kTutorialPending;
}

engine::Sequence loding::Load() {
  loadTutorialCheck();
  engine::log(std::to_string(isTutorial));
  if (isTutorial == setting::kTutorialDone) {
    async = game().scenes().loadSceneAsync(std::string(scenename::farm));
  } else if (isTutorial == setting::kTutorialPending) {
    async = game().scenes().loadSceneAsync(std::string(scenename::tutorial));
  } else {
    // An unknown value: the loading text stays up and nothing loads.
    co_return;
  }
  if (!async) co_return;
  async->allowSceneActivation = false;
  while (!async->isDone()) {
    showProgress();
    if (async->progress() >= kActivationProgress) async->allowSceneActivation = true;
    co_await engine::nextFrame();
  }
}

void loding::showProgress() {
  if (progressBar == nullptr || !async) return;
  // Building stops at 0.9 until the switch; to the player that is a full bar.
  progressBar->setValue(async->progress() / kActivationProgress);
}

void loding::initTutorialCheck() { game().settings().deleteKey(setting::isTutorial); }

}  // namespace game

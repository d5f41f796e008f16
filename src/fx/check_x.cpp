/*
 * Plays the sound and hides the parent page; invokeCheckX only schedules check, so both ways close
 * the page alike.
 */
#include "fx/check_x.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void checkX::check() {
  if (XAudio != nullptr) XAudio->play();
  if (engine::GameObject* page = gameObject().parent()) page->setActive(false);
}

void checkX::invokeCheckX() { engine::invoke(*this, kCloseDelay, &checkX::check); }

}  // namespace game

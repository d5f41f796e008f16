/*
 * Shows the notice page with the drag object switched off, until closeAlert reverses both.
 */
#include "update/new_update_alert.hpp"

#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void NewUpdateAlert::start() {
  engine::Settings& settings = game().settings();
  if (settings.getInt(setting::isUpdate) == setting::kUpdateNoticeShown) return;
  if (Drag != nullptr) Drag->setActive(false);
  if (UpdatePage != nullptr) UpdatePage->setActive(true);
  // Stored on opening rather than on closing, so a later start returns early even if closeAlert
  // never ran.
  settings.setInt(setting::isUpdate, setting::kUpdateNoticeShown);
}

void NewUpdateAlert::closeAlert() {
  if (closeAudio != nullptr) closeAudio->play();
  if (UpdatePage != nullptr) UpdatePage->setActive(false);
  if (Drag != nullptr) Drag->setActive(true);
}

}  // namespace game

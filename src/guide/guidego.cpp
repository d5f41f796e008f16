/*
 * Switches the guide window and the camera drag object in opposite directions, so that opening one
 * turns the other off; unset links are skipped.
 */
#include "guide/guidego.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void Guidego::guidegodef() {
  if (guide != nullptr) guide->setActive(true);
  if (drag != nullptr) drag->setActive(false);
  if (goSound != nullptr) goSound->play();
}

void Guidego::guideclosedef() {
  if (closeSound != nullptr) closeSound->play();
  if (guide != nullptr) guide->setActive(false);
  if (drag != nullptr) drag->setActive(true);
}

}  // namespace game

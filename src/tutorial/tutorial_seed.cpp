/*
 * Zeroes the time of the seeditem on the same object when enabled; without one it does nothing.
 */
#include "tutorial/tutorial_seed.hpp"

#include "engine/scene/game_object.hpp"
#include "farming/seeditem.hpp"

namespace game {

void TutorialSeed::onEnable() {
  if (auto* crop = gameObject().getComponent<seeditem>()) crop->time = 0;
}

}  // namespace game

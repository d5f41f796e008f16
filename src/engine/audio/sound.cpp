/*
 * Passes the clip to the game's backend unless it is muted, unnamed or inactive.
 */
#include "engine/audio/sound.hpp"

#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

void Sound::play() {
  if (mute || clip.empty() || !isActiveAndEnabled()) return;
  game().backend().playSound(clip, volume);
}

}  // namespace engine

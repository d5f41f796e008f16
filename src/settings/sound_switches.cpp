/*
 * Reads, stores and applies the two switches. The stored flags and the mixer speak of silence
 * while SoundSwitches speaks of sound, so each crossing inverts the value: music off is stored as
 * 1 and reaches setMuted as true.
 */
#include "settings/sound_switches.hpp"

#include "engine/loop/game.hpp"
#include "engine/platform/settings.hpp"

namespace game {

SoundSwitches storedSoundSwitches(const engine::Settings& settings) {
  SoundSwitches switches;
  switches.soundEffects = settings.getInt(setting::soundEffectsOff) == 0;
  switches.music = settings.getInt(setting::musicOff) == 0;
  return switches;
}

void applySoundSwitches(engine::Game& game) {
  const SoundSwitches switches = storedSoundSwitches(game.settings());
  game.backend().setMuted(!switches.soundEffects, !switches.music);
}

void setSoundSwitches(engine::Game& game, SoundSwitches switches) {
  engine::Settings& settings = game.settings();
  settings.setInt(setting::soundEffectsOff, switches.soundEffects ? 0 : 1);
  settings.setInt(setting::musicOff, switches.music ? 0 : 1);
  // Mutes from the argument, without reading the settings back.
  game.backend().setMuted(!switches.soundEffects, !switches.music);
}

}  // namespace game

#pragma once
// The player's two sound switches, sound effects and music. They live in the stored settings
// under keys of our own, as "off" flags, so that a farm that never touched them (no key: 0)
// plays both; and they act on the mixer itself, so every sound of every scene follows them.
#include <string_view>

namespace engine {
class Game;
class Settings;
}  // namespace engine

namespace game {

namespace setting {
inline constexpr std::string_view soundEffectsOff = "soundEffectsOff";  // 1: effects silent
inline constexpr std::string_view musicOff = "musicOff";                // 1: music silent
}  // namespace setting

struct SoundSwitches {
  bool soundEffects = true;
  bool music = true;
};

SoundSwitches storedSoundSwitches(const engine::Settings& settings);

// Tells the mixer what the stored switches say; the app does this once before the first scene.
void applySoundSwitches(engine::Game& game);

// Stores the switches and applies them at once.
void setSoundSwitches(engine::Game& game, SoundSwitches switches);

}  // namespace game

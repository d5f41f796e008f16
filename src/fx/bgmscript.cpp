/*
 * Asks the game's shared music player for this component's track at start.
 */
#include "fx/bgmscript.hpp"

#include "engine/audio/music.hpp"
#include "engine/loop/game.hpp"

namespace game {

void bgmscript::start() { game().music().play(track); }

}  // namespace game

/*
 * Remembers the name of the piece last asked for, so repeated play or stop calls never reach the
 * backend.
 */
#include "engine/audio/music.hpp"

#include "engine/backend/backend.hpp"

namespace engine {

void Music::play(const std::string& name, bool loop) {
  if (name == current_) return;
  current_ = name;
  backend_->playMusic(name, loop);
}

void Music::stop() {
  if (current_.empty()) return;
  current_.clear();
  backend_->stopMusic();
}

}  // namespace engine

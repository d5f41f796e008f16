#pragma once
// Sounds and music through SDL_mixer. Sounds are <soundDir>/<name>.wav, loaded on first use;
// music is one looping track at a time that keeps playing when the game asks for the same track
// again (a new scene starting the farm tune does not restart it). Without an audio device
// everything here quietly does nothing: the game must run on machines that cannot play sound.
#include <SDL_mixer.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/string_hash.hpp"

namespace engine {

class SdlAudio {
 public:
  // With `openDevice` false nothing is opened and everything is silently ignored.
  SdlAudio(std::string soundDir, bool openDevice);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const { return open_; }
  // The process is about to end: everything stops and is freed at once, and the device is left
  // for the system to close. Closing it ourselves waits for the mixer's thread to play out two
  // buffers of silence, which only delays the end of a game whose farm is already saved. Later
  // calls do nothing.
  void releaseForExit();
  void playSound(std::string_view name, float volume);
  void playMusic(std::string_view name, bool loop);
  void stopMusic();
  void setMuted(bool sounds, bool music);
  const std::string& currentMusic() const { return musicName_; }

 private:
  Mix_Chunk* chunk(std::string_view name);
  void stopAndFree();
  std::string pathOf(std::string_view name) const;

  std::string soundDir_;
  bool open_ = false;
  bool soundsMuted_ = false;
  bool musicMuted_ = false;
  // A null chunk remembers a sound that is missing, so it is reported once and not looked up again.
  std::unordered_map<std::string, Mix_Chunk*, StringHash, std::equal_to<>> chunks_;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
};

}  // namespace engine

#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

namespace {

bool isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::string soundDir, bool openDevice) : soundDir_(std::move(soundDir)) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log(std::string("no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  stopAndFree();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::stopAndFree() {
  // Halting takes the mixer's lock, so nothing plays from the chunks once it returns.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicName_.clear();
  for (auto& [name, loaded] : chunks_) {
    if (loaded != nullptr) Mix_FreeChunk(loaded);
  }
  chunks_.clear();
}

void SdlAudio::releaseForExit() {
  if (!open_) return;
  stopAndFree();
  Mix_Pause(-1);
  Mix_PauseMusic();
  // From here on like a machine without sound: every call is ignored, and the destructor
  // leaves the device alone.
  open_ = false;
}

std::string SdlAudio::pathOf(std::string_view name) const { return soundDir_ + "/" + std::string(name) + ".wav"; }

Mix_Chunk* SdlAudio::chunk(std::string_view name) {
  if (auto found = chunks_.find(name); found != chunks_.end()) return found->second;
  Mix_Chunk* loaded = isSafeName(name) ? Mix_LoadWAV(pathOf(name).c_str()) : nullptr;
  if (loaded == nullptr)
    engine::log("sound not loaded, skipped: " + pathOf(name) + " (" + Mix_GetError() + ")");
  chunks_.emplace(std::string(name), loaded);
  return loaded;
}

void SdlAudio::playSound(std::string_view name, float volume) {
  if (!open_ || soundsMuted_) return;
  Mix_Chunk* sound = chunk(name);
  if (sound == nullptr) return;
  const int channel = Mix_PlayChannel(-1, sound, 0);
  if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudio::playMusic(std::string_view name, bool loop) {
  if (!open_) return;
  // The same track again keeps playing; a track already found missing is not looked for again.
  if (name == musicName_ && (music_ == nullptr || Mix_PlayingMusic() != 0)) return;
  stopMusic();
  musicName_ = std::string(name);
  if (!isSafeName(name)) return;
  music_ = Mix_LoadMUS(pathOf(name).c_str());
  if (music_ == nullptr) {
    engine::log("music not loaded, skipped: " + pathOf(name) + " (" + Mix_GetError() + ")");
    return;
  }
  Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
  musicName_.clear();
  if (!open_) return;
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SdlAudio::setMuted(bool sounds, bool music) {
  soundsMuted_ = sounds;
  musicMuted_ = music;
  if (!open_) return;
  if (sounds) Mix_HaltChannel(-1);
  // The track keeps its place while silent, so unmuting picks it up where the game is.
  Mix_VolumeMusic(music ? 0 : MIX_MAX_VOLUME);
}

}  // namespace engine

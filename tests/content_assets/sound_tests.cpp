// The synthesiser runs during the build; these checks read what it wrote: every sound the game
// plays exists, loads through SDL_mixer, is 44.1 kHz 16-bit, sits at the common loudness, and
// the music loops join without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content_assets/asset_names.hpp"

namespace {

std::string wavPath(const std::string& name) { return (assets::soundDir() / (name + ".wav")).string(); }

struct Pcm {
  int rate = 0, channels = 0;
  SDL_AudioFormat format = 0;
  std::vector<double> samples;  // first channel, -1..1
  bool loaded = false;
};

// A file that fails to load leaves loaded false. One that loads in another format than
// little-endian 16-bit keeps loaded true but has no samples, so callers that go on to measure the
// samples check their count first.
Pcm readPcm(const std::string& name) {
  Pcm pcm;
  SDL_AudioSpec audio;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(wavPath(name).c_str(), &audio, &buffer, &length) == nullptr) return pcm;
  pcm.loaded = true;
  pcm.rate = audio.freq;
  pcm.channels = audio.channels;
  pcm.format = audio.format;
  if (audio.format == AUDIO_S16LSB && audio.channels > 0) {
    // A frame is one 16-bit value for each channel, so 8 bytes of stereo make 2 frames; the
    // integer division drops an incomplete last frame.
    const std::size_t frames = length / (2u * audio.channels);
    for (std::size_t i = 0; i < frames; ++i) {
      std::int16_t value;
      // The buffer holds plain bytes, so the value is copied out rather than read through a cast
      // pointer. Only the first two bytes of the frame are taken, which is the first channel.
      std::memcpy(&value, buffer + i * 2u * audio.channels, 2);
      pcm.samples.push_back(value / 32768.0);
    }
  }
  SDL_FreeWAV(buffer);
  return pcm;
}

double rmsDb(const std::vector<double>& samples) {
  double sum = 0;
  for (double s : samples) sum += s * s;
  return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

double peakDb(const std::vector<double>& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  return 20 * std::log10(peak);
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test.
bool isMusic(const std::string& name) { return name.rfind("music_", 0) == 0; }

TEST(Sounds, EverySoundLoadsThroughTheMixer) {
  // SDL picks its audio driver during SDL_Init, so this must come first; the dummy driver lets the
  // test run on a machine with no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // Mix_LoadWAV converts each sound to the format of the opened device, so the device has to be
  // open before the loop.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (const std::string& name : assets::requiredSounds()) {
    Mix_Chunk* chunk = Mix_LoadWAV(wavPath(name).c_str());
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (chunk != nullptr) {
      EXPECT_GT(chunk->alen, 0u) << name;
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  SDL_Quit();
}

TEST(Sounds, EverySoundIsSixteenBitAt44100) {
  for (const std::string& name : assets::requiredSounds()) {
    const Pcm pcm = readPcm(name);
    ASSERT_TRUE(pcm.loaded) << name << ": " << SDL_GetError();
    EXPECT_EQ(pcm.rate, 44100) << name;
    EXPECT_EQ(pcm.format, AUDIO_S16LSB) << name;
    EXPECT_FALSE(pcm.samples.empty()) << name;
  }
}

TEST(Sounds, LoudnessIsEvenAcrossSoundsAndNothingClips) {
  for (const std::string& name : assets::requiredSounds()) {
    const Pcm pcm = readPcm(name);
    ASSERT_FALSE(pcm.samples.empty()) << name;
    const double rms = rmsDb(pcm.samples);
    EXPECT_GE(rms, -23.0) << name << " is too quiet";
    EXPECT_LE(rms, -15.5) << name << " is too loud";
    // A limit of -0.9 dB is a peak of about 0.90 of full scale.
    EXPECT_LE(peakDb(pcm.samples), -0.9) << name << " peaks too close to full scale";
  }
}

TEST(Sounds, EffectsStartAndEndInSilence) {
  for (const std::string& name : assets::requiredSounds()) {
    if (isMusic(name)) continue;
    const Pcm pcm = readPcm(name);
    ASSERT_GT(pcm.samples.size(), 2u) << name;
    EXPECT_LT(std::abs(pcm.samples.front()), 0.01) << name << " starts with a click";
    EXPECT_LT(std::abs(pcm.samples.back()), 0.01) << name << " stops with a click";
  }
}

TEST(Sounds, FarmMusicLastsAtLeastFortySeconds) {
  const Pcm pcm = readPcm("music_farm");
  ASSERT_TRUE(pcm.loaded);
  // samples holds one value per frame whatever the channel count, so size over rate is seconds: 40
  // s at 44100 Hz takes 1,764,000 samples.
  EXPECT_GE(static_cast<double>(pcm.samples.size()) / pcm.rate, 40.0);
}

TEST(Sounds, MusicLoopsJoinWithoutAClick) {
  for (const std::string name : {"music_farm", "music_title"}) {
    const Pcm pcm = readPcm(name);
    // The windows below subtract 441 from an unsigned size, which would wrap round on a shorter
    // piece.
    ASSERT_GT(pcm.samples.size(), 1000u) << name;
    // The step from the last sample back to the first must look like any other step of the
    // piece: larger than the largest step inside it would be heard as a click.
    double largestStep = 0, mean = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
      mean += pcm.samples[i];
    }
    mean /= static_cast<double>(pcm.samples.size());
    const double seam = std::abs(pcm.samples.front() - pcm.samples.back());
    EXPECT_LE(seam, largestStep) << name;
    // Stronger: the seam is no bigger than a typical step around it.
    double nearbySteps = 0;
    // 441 samples are 10 ms at 44.1 kHz, taken on both sides of the seam.
    const std::size_t window = 441;
    for (std::size_t i = pcm.samples.size() - window; i < pcm.samples.size(); ++i) {
      nearbySteps = std::max(nearbySteps, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    }
    for (std::size_t i = 1; i < window; ++i) {
      nearbySteps = std::max(nearbySteps, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    }
    EXPECT_LE(seam, nearbySteps * 1.5 + 1e-4) << name;
    EXPECT_LT(std::abs(mean), 0.002) << name << " has a DC offset";
  }
}

}  // namespace

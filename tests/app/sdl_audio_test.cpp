// Sound and music through SDL_mixer on SDL's dummy audio driver (it plays into nothing, in real
// time), with WAV files written by the test.
#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "app_test_folder.hpp"

namespace engine {
namespace {

void writeLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit tone of `seconds`.
void writeTone(const std::string& path, float seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  writeLE(out, 36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  writeLE(out, 16, 4);
  writeLE(out, 1, 2);  // PCM
  writeLE(out, 1, 2);  // mono
  writeLE(out, rate, 4);
  writeLE(out, rate * 2, 4);
  writeLE(out, 2, 2);
  writeLE(out, 16, 2);
  out.write("data", 4);
  writeLE(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = std::sin(static_cast<double>(i) * 0.05) * 8000;
    writeLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffff, 2);
  }
}

int musicEndings = 0;

class SdlAudioTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void SetUp() override {
    writeTone(folder.file("beep.wav"), 2);
    writeTone(folder.file("tune.wav"), 5);
    writeTone(folder.file("other.wav"), 5);
    musicEndings = 0;
  }
  TestFolder folder{"audio"};
};

TEST_F(SdlAudioTest, PlaysSoundsUnlessMuted) {
  SdlAudio audio(folder.path(), true);
  ASSERT_TRUE(audio.available());
  audio.playSound("beep", 0.5f);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.setMuted(true, false);
  EXPECT_EQ(Mix_Playing(-1), 0);  // muting stops what is sounding
  audio.playSound("beep", 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.setMuted(false, false);
  audio.playSound("beep", 1);
  audio.playSound("beep", 1);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlAudioTest, TheSameTrackKeepsPlayingAnotherReplacesIt) {
  SdlAudio audio(folder.path(), true);
  ASSERT_TRUE(audio.available());
  Mix_HookMusicFinished([] { ++musicEndings; });
  audio.playMusic("tune", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio.playMusic("tune", true);  // a new scene asking for the farm tune again
  EXPECT_EQ(musicEndings, 0);
  EXPECT_EQ(audio.currentMusic(), "tune");
  audio.setMuted(false, true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);  // silent, but still in its place
  audio.playMusic("other", true);
  EXPECT_EQ(musicEndings, 1);
  EXPECT_EQ(audio.currentMusic(), "other");
  audio.stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(audio.currentMusic(), "");
  Mix_HookMusicFinished(nullptr);
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsIgnored) {
  SdlAudio audio(folder.path(), false);
  EXPECT_FALSE(audio.available());
  audio.playSound("beep", 1);
  audio.playMusic("tune", true);
  audio.setMuted(true, true);
  audio.stopMusic();
  EXPECT_EQ(audio.currentMusic(), "");
}

TEST_F(SdlAudioTest, ADeviceThatFailsToOpenIsNoError) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio(folder.path(), true);
    EXPECT_FALSE(audio.available());
    audio.playSound("beep", 1);
    audio.playMusic("tune", true);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Kept last: it leaves the device open, as the ending app does, and closes it itself at the end.
TEST_F(SdlAudioTest, ReleasingForExitStopsEverythingAtOnceAndIgnoresWhatFollows) {
  {
    SdlAudio audio(folder.path(), true);
    ASSERT_TRUE(audio.available());
    audio.playSound("beep", 1);
    audio.playMusic("tune", true);
    ASSERT_EQ(Mix_Playing(-1), 1);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    audio.releaseForExit();
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(audio.currentMusic(), "");
    audio.playSound("beep", 1);  // a sound asked for while the game winds down
    audio.playMusic("other", true);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    audio.releaseForExit();  // twice is harmless
  }
  // The device was left open for the process to close.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace engine

#pragma once
// Wraps the real backend so a script can play the player's part: the script's touches join the
// window's own events each frame, and the screenshots it asks for are written right after the
// frame that follows the command is drawn.
#include <string>
#include <vector>

#include "app/script_player.hpp"
#include "engine/backend/backend.hpp"

namespace engine {
class Game;
}

namespace app {

class ScriptedBackend final : public engine::Backend {
 public:
  ScriptedBackend(engine::Backend& inner, ScriptPlayer player);

  // The game time at which the coming frame starts; the app sets it before each frame.
  void setFrameStart(double gameTime) { frameStart_ = gameTime; }
  // One frame of the app's loop: the script plays its part at the frame's start time, and a line
  // that cannot run (its object is missing) ends the game as a quit does; player().error() says why.
  void runFrame(engine::Game& game, float dt);
  const ScriptPlayer& player() const { return player_; }
  // How tapname and dragname find their object (see named_target.hpp); without one every name
  // is missing.
  void setNameLookup(NameLookup lookup) { player_.setNameLookup(std::move(lookup)); }
  // Screenshots that could not be written (each is also logged).
  int failedScreenshots() const { return failedScreenshots_; }
  // Frames put on screen so far; the frame a scene arrives in is not (see DrawList).
  int framesShown() const { return framesShown_; }
  // Writes the last drawn frame, making the file's folder first.
  bool writeScreenshot(const std::string& path);

  void pollEvents(std::vector<engine::InputEvent>& out) override;
  void present(const engine::DrawList& frame) override;
  int screenWidth() const override { return inner_.screenWidth(); }
  int screenHeight() const override { return inner_.screenHeight(); }
  void playSound(std::string_view name, float volume = 1) override { inner_.playSound(name, volume); }
  void playMusic(std::string_view name, bool loop = true) override { inner_.playMusic(name, loop); }
  void stopMusic() override { inner_.stopMusic(); }
  void setMuted(bool sounds, bool music) override { inner_.setMuted(sounds, music); }
  bool openUrl(const std::string& url) override { return inner_.openUrl(url); }
  std::string platformName() const override { return inner_.platformName(); }
  bool saveScreenshot(const std::string& path) override { return inner_.saveScreenshot(path); }

 private:
  engine::Backend& inner_;
  ScriptPlayer player_;
  double frameStart_ = 0;
  engine::CameraView lastCamera_;
  int failedScreenshots_ = 0;
  int framesShown_ = 0;
};

}  // namespace app

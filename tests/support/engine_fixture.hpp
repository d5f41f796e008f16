#pragma once
// The headless test bench for engine and game tests: a Game on a HeadlessBackend with its own
// temporary data folder (removed afterwards), an active scene, and helpers to touch the screen,
// a world point or a widget, run frames and fixed steps, and read the log and the sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace testsupport {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  engine::Game& game() { return *game_; }
  engine::HeadlessBackend& backend() { return backend_; }
  engine::Scene& scene();               // the active scene (made on first use if none)
  engine::Input& input() { return game_->input(); }
  const std::string& dataPath() const { return data_.path(); }

  // Builds an empty scene "test" with a main camera at (0, 0, −10) and a canvas, and makes it
  // active. Returns it. Objects made afterwards wake at once; wrap a build in Scene::BuildBatch
  // to wire references first.
  engine::Scene& makeScene(const std::string& name = "test");
  engine::GameObject& canvas();         // the canvas of makeScene

  // Clock.
  void frame(float dt = 1.0f / 60.0f) { game_->runFrame(dt); }
  void frames(int count, float dt = 1.0f / 60.0f);
  void fixedSteps(int count) { game_->runFixedSteps(count); }
  void advance(float seconds, float dt = 1.0f / 60.0f) { game_->advance(seconds, dt); }

  // Touches. Each call queues events for the next frame; tap() runs the two frames itself.
  void touchDownScreen(engine::Vec2 screen, int finger = 0);
  void touchMoveScreen(engine::Vec2 screen, int finger = 0);
  void touchUpScreen(engine::Vec2 screen, int finger = 0);
  void tapScreen(engine::Vec2 screen, int finger = 0);  // down, one frame, up, one frame
  void tapWorld(engine::Vec3 world, int finger = 0);
  void tapWidget(const engine::GameObject& widget, int finger = 0);
  engine::Vec2 worldToScreen(engine::Vec3 world) const;
  engine::Vec2 widgetToScreen(const engine::GameObject& widget) const;

  // Remakes the Game on the same data folder, as a restart of the app would.
  void restart();

  // Observations.
  const std::vector<std::string>& soundsPlayed() const { return backend_.soundsPlayed(); }
  bool logged(const std::string& line) const { return engine::logContains(line); }
  std::vector<std::string> logTexts() const;
  const engine::RecordedFrame& lastFrame() const { return backend_.lastFrame(); }

  // A list for test components to write what happened into. It outlives the Game, so
  // components may still write to it while the scene shuts down (a test's own locals are gone
  // by then).
  std::vector<std::string>& notes() { return notes_; }

 private:
  std::vector<std::string> notes_;
  TempFolder data_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Game> game_;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace testsupport

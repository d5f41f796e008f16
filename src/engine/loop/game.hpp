#pragma once
// Game: the frame loop the app drives, and the home of everything that outlives a scene
// (backend, input, scene manager, settings, data folder, music).
//
// One frame (runFrame):
//   input → pending start() → as many fixed steps of kFixedStep as the accumulator holds
//   (frame time capped at kMaxFrameTime; each step: fixedUpdate of everything, colliders follow
//   their objects, physics step, trigger notifications) → update(dt) → due delayed calls and
//   sequence resumptions → tweens → end-of-frame removals → scene switch if one is due → draw
//   (DrawList to backend.present()).
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/music.hpp"
#include "engine/backend/backend.hpp"
#include "engine/input/input.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/settings.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {

class Scene;

struct GameOptions {
  std::optional<std::string> dataDir;   // explicit data folder (else env, else the platform's)
  std::optional<std::uint64_t> seed;    // seeds every scene's Random
};

class Game {
 public:
  explicit Game(Backend& backend, GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Backend& backend() { return *backend_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  Settings& settings() { return *settings_; }
  DataFolder& dataFolder() { return dataFolder_; }
  Music& music() { return music_; }
  Scene* activeScene() const;
  const GameOptions& options() const { return options_; }

  // Manual drive (the app calls runFrame with its measured frame time).
  void runFrame(float dt);
  void runFixedSteps(int count);              // only fixed steps (and pending starts)
  void advance(float seconds, float frameDt = 1.0f / 60.0f);  // frames until `seconds` passed

  double time() const { return clock_.gameTime(); }  // game seconds since the start
  float deltaTime() const { return deltaTime_; }     // this frame's, or kFixedStep in a step
  std::uint64_t frameCount() const { return frame_; }

  // Platform services.
  bool openUrl(const std::string& url);  // http and https only; anything else is refused
  std::string platformName() const { return backend_->platformName(); }
  void quit();                           // sends onApplicationQuit, then quitRequested()
  bool quitRequested() const { return quitRequested_; }
  bool paused() const { return paused_; }

  // The one door from another thread into the game: `work` runs on the game thread at the start
  // of the next frame (after input). Safe to call from any thread.
  void postToGameThread(std::function<void()> work);

  // Used by SceneManager when a switch is due.
  void switchTo(std::unique_ptr<Scene> scene);
  // A bare scene for tests and tools that do not register builders; becomes the active one.
  Scene& makeActiveScene(const std::string& name);

 private:
  void readInput();
  void runOneFixedStep(Scene& scene);
  void draw(bool sceneJustArrived);
  void deliverLifecycle(const InputEvent& event);
  void runPosted();

  Backend* backend_;
  GameOptions options_;
  DataFolder dataFolder_;
  std::unique_ptr<Settings> settings_;
  Input input_;
  Music music_;
  SceneManager scenes_;
  FrameClock clock_;
  std::unique_ptr<Scene> active_;
  std::uint64_t switches_ = 0;  // scenes switched to so far
  DrawList drawList_;
  std::vector<InputEvent> events_;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  bool quitRequested_ = false;
  bool paused_ = false;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_, running_;
};

}  // namespace engine

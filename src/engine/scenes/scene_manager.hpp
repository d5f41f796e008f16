#pragma once
// Scenes registered by name with a builder. loadScene switches at the end of the current
// frame. loadSceneAsync builds the scene step by step, one step per frame, in the background:
// progress rises to 0.9 while building and stays there until allowSceneActivation is set;
// the switch then happens at the end of that frame and progress reads 1 with isDone().
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Game;
class Scene;

using SceneStep = std::function<void(Scene&)>;

class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = false;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::unique_ptr<Scene> scene_;
  size_t nextStep_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Game& game);
  ~SceneManager();

  // A builder in steps lets progress rise during a background load; a single builder is one
  // step. Objects built by the steps wake when the scene becomes active.
  void registerScene(std::string name, SceneStep builder);
  void registerScene(std::string name, std::vector<SceneStep> steps);
  bool hasScene(const std::string& name) const;

  // Unknown names are logged as errors and change nothing (loadSceneAsync returns null).
  void loadScene(const std::string& name);
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);

  const std::string& activeSceneName() const;

  // Driven by Game at the end of each frame: builds a step of a background load, or switches.
  void endOfFrame();

 private:
  std::unique_ptr<Scene> buildNow(const std::string& name);

  Game& game_;
  std::unordered_map<std::string, std::vector<SceneStep>> builders_;
  std::string pendingName_;
  std::shared_ptr<SceneLoad> background_;
};

}  // namespace engine

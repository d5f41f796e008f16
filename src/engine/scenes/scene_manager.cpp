/*
 * Keeps the build steps of each scene name and puts scene switches off until endOfFrame().
 * loadScene() only notes a name, and that scene is then built in one go. loadSceneAsync() hands
 * out a shared SceneLoad whose scene gains one step per frame. A noted name goes first, and a
 * background load stands still for that frame.
 */
#include "engine/scenes/scene_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// Progress of a background load stops here until activation is allowed.
constexpr float kHeldProgress = 0.9f;

SceneManager::SceneManager(Game& game) : game_(game) {}
SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, SceneStep builder) {
  builders_[std::move(name)] = {std::move(builder)};
}

void SceneManager::registerScene(std::string name, std::vector<SceneStep> steps) {
  builders_[std::move(name)] = std::move(steps);
}

bool SceneManager::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logError("no scene named " + name);
    return;
  }
  pendingName_ = name;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  if (!hasScene(name)) {
    logError("no scene named " + name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->scene_ = std::make_unique<Scene>(game_, name);
  // Only the load held here advances: a new request replaces an unfinished one, whose handle then
  // stays where it was.
  background_ = load;
  return load;
}

const std::string& SceneManager::activeSceneName() const {
  // The caller gets a reference, so the empty name has to outlive the call.
  static const std::string none;
  Scene* scene = game_.activeScene();
  return scene ? scene->name() : none;
}

std::unique_ptr<Scene> SceneManager::buildNow(const std::string& name) {
  auto scene = std::make_unique<Scene>(game_, name);
  for (const SceneStep& step : builders_.at(name)) step(*scene);
  return scene;
}

void SceneManager::endOfFrame() {
  if (!pendingName_.empty()) {
    std::string name;
    // Emptied before the build, so a step that calls loadScene() leaves its request for the next
    // frame.
    name.swap(pendingName_);
    game_.switchTo(buildNow(name));
    return;
  }
  if (!background_) return;
  SceneLoad& load = *background_;
  const auto& steps = builders_.at(load.name_);
  if (load.nextStep_ < steps.size()) {
    steps[load.nextStep_++](*load.scene_);
    // Three steps give 0.3, 0.6 and 0.9.
    load.progress_ = kHeldProgress * static_cast<float>(load.nextStep_) / static_cast<float>(steps.size());
  }
  // A scene registered with no steps gets its 0.9 here, without the division above.
  if (load.nextStep_ >= steps.size()) load.progress_ = kHeldProgress;
  if (load.nextStep_ >= steps.size() && load.allowSceneActivation) {
    auto keep = background_;  // the old scene may hold the last other reference
    background_.reset();
    game_.switchTo(std::move(load.scene_));
    load.progress_ = 1;
    load.done_ = true;
  }
}

}  // namespace engine

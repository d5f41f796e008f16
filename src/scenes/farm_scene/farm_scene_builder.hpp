#pragma once
// The farm scene is put together by one build function per subsystem, in a fixed order. In a
// background load each function is one step, so the loading bar moves as the farm goes up.
#include <memory>
#include <span>
#include <vector>

#include "engine/scenes/scene_manager.hpp"

namespace engine {
class Scene;
}

namespace game {

struct FarmScene;
struct GameContent;

using FarmBuildStep = void (*)(FarmScene&);

// The build functions after the foundation, in order.
std::span<const FarmBuildStep> farmBuildSteps();

// The whole farm at once, into `scene` (tests and tools).
FarmScene& buildFarmScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);
// The same as SceneManager steps: the foundation first, then one step per build function.
std::vector<engine::SceneStep> farmSceneSteps(std::shared_ptr<const GameContent> content);

}  // namespace game

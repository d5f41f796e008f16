/*
 * Creates the object that owns the farm's shared data and finds it again for later build steps.
 * The FarmScene lives inside the holder component, so references to it last as long as that
 * object.
 */
#include "scenes/farm_scene/farm_scene_holder.hpp"

#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

FarmScene& createFarmScene(engine::Scene& scene, std::shared_ptr<const GameContent> content) {
  engine::GameObject& root = scene.createObject("FarmScene");
  auto& holder = root.addComponent<FarmSceneHolder>(std::move(content));
  holder.farm.scene = &scene;
  // The content was moved into the holder, so the raw pointer has to come from there.
  holder.farm.content = holder.content.get();
  holder.farm.state = &holder.state;
  return holder.farm;
}

FarmScene& farmSceneOf(engine::Scene& scene) {
  // Only the first root is checked, so createFarmScene must run before anything else adds a root
  // to the scene.
  if (!scene.roots().empty()) {
    if (auto* holder = scene.roots().front()->getComponent<FarmSceneHolder>()) return holder->farm;
  }
  throw std::logic_error("the farm scene's first build step has not run");
}

}  // namespace game

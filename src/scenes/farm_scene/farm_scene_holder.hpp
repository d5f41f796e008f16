#pragma once
// Keeps what the farm scene's builders share for as long as the scene lives: the class-wide
// values, the content the scene was built from and the FarmScene of pointers. It sits on the
// scene's first root, where each build step finds it while the scene is being put together.
#include <memory>

#include "common/farm_state.hpp"
#include "engine/scene/component.hpp"
#include "scenes/farm_scene/farm_scene.hpp"

namespace engine {
class Scene;
}

namespace game {

class FarmSceneHolder : public engine::Component {
 public:
  explicit FarmSceneHolder(std::shared_ptr<const GameContent> sceneContent)
      : content(std::move(sceneContent)) {}

  std::shared_ptr<const GameContent> content;
  FarmState state;
  FarmScene farm;
};

// Makes the holder as the scene's first root; the other steps reach it through farmSceneOf.
FarmScene& createFarmScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);
// The FarmScene of a farm scene under construction; throws std::logic_error if there is none.
FarmScene& farmSceneOf(engine::Scene& scene);

}  // namespace game

#include "scenes/farm_scene/farm_scene_builder.hpp"

#include "engine/scene/scene.hpp"
#include "scenes/farm_scene/advert_farm_steps.hpp"
#include "scenes/farm_scene/box_farm_steps.hpp"
#include "scenes/farm_scene/collection_farm_step.hpp"
#include "scenes/farm_scene/compose_farm_step.hpp"
#include "scenes/farm_scene/duck_farm_steps.hpp"
#include "scenes/farm_scene/edit_farm_steps.hpp"
#include "scenes/farm_scene/egg_farm_steps.hpp"
#include "scenes/farm_scene/farm_foundation.hpp"
#include "scenes/farm_scene/farm_scene_holder.hpp"
#include "scenes/farm_scene/farm_scenery.hpp"
#include "scenes/farm_scene/farming_farm_step.hpp"
#include "scenes/farm_scene/first_guide_page.hpp"
#include "scenes/farm_scene/guide_book_hud.hpp"
#include "scenes/farm_scene/inventory_farm_steps.hpp"
#include "scenes/farm_scene/presentation_farm_steps.hpp"
#include "scenes/farm_scene/progress_farm_steps.hpp"
#include "scenes/farm_scene/quit_page.hpp"
#include "scenes/farm_scene/save_keeper.hpp"
#include "scenes/farm_scene/shop_farm_steps.hpp"
#include "scenes/farm_scene/welcome_settings_steps.hpp"

namespace game {

// A subsystem joins the farm with one line here. The save keeper comes first so that every
// later builder can hand it the objects it creates (farm.saveKeeper->houseobj = …). Components
// start in the order their objects were made, so the keeper's load pass runs before the start()
// of everything built after it: whatever the load pass needs must be ready at awake().
std::span<const FarmBuildStep> farmBuildSteps() {
  static constexpr FarmBuildStep steps[] = {
      &buildSaveKeeper,
      &buildScenery,
      &buildMusic,
      &buildGround,
      &buildWallet,
      &buildHouse,
      &buildDucks,
      &buildInventory,
      &buildDuckPanel,
      &buildHerd,
      &buildIsland,
      &buildAchievements,
      &buildEditMode,
      &buildStorageBox,
      &buildFarming,
      &buildClouds,
      &buildGuideBookHud,
      &buildVersionCheck,
      &buildShop,
      &buildEggs,
      &buildCompose,
      &buildCollection,
      &buildAdverts,
      &buildStartingInventory,
      &buildFirstGuide,
      &buildSettings,
      &buildWelcomeBack,
      &buildGameQuit,
  };
  return steps;
}

FarmScene& buildFarmScene(engine::Scene& scene, std::shared_ptr<const GameContent> content) {
  engine::Scene::BuildBatch batch(scene);
  FarmScene& farm = createFarmScene(scene, std::move(content));
  buildFarmFoundation(farm);
  for (FarmBuildStep step : farmBuildSteps()) step(farm);
  return farm;
}

std::vector<engine::SceneStep> farmSceneSteps(std::shared_ptr<const GameContent> content) {
  std::vector<engine::SceneStep> steps;
  steps.emplace_back([content](engine::Scene& scene) {
    engine::Scene::BuildBatch batch(scene);
    buildFarmFoundation(createFarmScene(scene, content));
  });
  for (FarmBuildStep step : farmBuildSteps()) {
    steps.emplace_back([step](engine::Scene& scene) {
      engine::Scene::BuildBatch batch(scene);
      step(farmSceneOf(scene));
    });
  }
  return steps;
}

}  // namespace game

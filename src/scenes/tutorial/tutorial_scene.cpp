/*
 * Assembles the tutorial by running a chosen list of the farm's builders and then the tutorial's
 * own steps on top. The steps talk to each other through one TutorialScene, which a component on a
 * named root object owns: each fills in fields that later ones read. That same name and component
 * let the tutorial be found again from the scene alone.
 */
#include "scenes/tutorial/tutorial_scene.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "scenes/farm_scene/box_farm_steps.hpp"
#include "scenes/farm_scene/collection_farm_step.hpp"
#include "scenes/farm_scene/compose_farm_step.hpp"
#include "scenes/farm_scene/duck_farm_steps.hpp"
#include "scenes/farm_scene/edit_farm_steps.hpp"
#include "scenes/farm_scene/egg_farm_steps.hpp"
#include "scenes/farm_scene/farm_foundation.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_holder.hpp"
#include "scenes/farm_scene/farm_scenery.hpp"
#include "scenes/farm_scene/farming_farm_step.hpp"
#include "scenes/farm_scene/guide_book_hud.hpp"
#include "scenes/farm_scene/inventory_farm_steps.hpp"
#include "scenes/farm_scene/presentation_farm_steps.hpp"
#include "scenes/farm_scene/progress_farm_steps.hpp"
#include "scenes/farm_scene/quit_page.hpp"
#include "scenes/farm_scene/save_keeper.hpp"
#include "scenes/farm_scene/shop_farm_steps.hpp"
#include "scenes/tutorial/tutorial_parts.hpp"

namespace game {
namespace {

constexpr const char* kHolderName = "tutorial";

// Holds the TutorialScene by value, so references and pointers to it stay good only as long as
// this component lives.
class TutorialSceneHolder : public engine::Component {
 public:
  TutorialScene tutorial;
};

// The farm's builders the tutorial's copy of the farm is made of, in the farm's own order. Left
// out: the advert offers, the version check, the settings page, the greetings of a new or
// returning farm and the farm's starting bag (the tutorial packs its own).
void buildFarmCopy(FarmScene& farm) {
  using Step = void (*)(FarmScene&);
  static constexpr Step steps[] = {
      &buildSaveKeeper,  &buildScenery,      &buildMusic,     &buildGround,
      &buildWallet,      &buildHouse,        &buildDucks,     &buildInventory,
      &buildDuckPanel,   &buildHerd,         &buildIsland,    &buildAchievements,
      &buildEditMode,    &buildStorageBox,   &buildFarming,   &buildClouds,
      &buildGuideBookHud, &buildShop,        &buildEggs,      &buildCompose,
      &buildCollection,  &buildGameQuit,
  };
  // The foundation goes before the table, whose steps then run strictly from first to last.
  buildFarmFoundation(farm);
  for (Step step : steps) step(farm);
}

}  // namespace

TutorialScene& buildTutorialScene(engine::Scene& scene, std::shared_ptr<const GameContent> content) {
  // Lives until the function returns, so all the building below falls inside the batch.
  engine::Scene::BuildBatch batch(scene);
  FarmScene& farm = createFarmScene(scene, std::move(content));
  buildFarmCopy(farm);
  engine::GameObject& root = scene.createObject(kHolderName);
  TutorialScene& tutorial = root.addComponent<TutorialSceneHolder>().tutorial;
  // Must be set before the steps below, which reach the scene and the content through it.
  tutorial.farm = &farm;
  layOutTutorialField(tutorial);
  fillTutorialBag(tutorial);
  // Comes before the pages, whose buttons and guide wiring copy the lock, mask and hint pointers
  // made here.
  buildSpotlight(tutorial);
  placeGuidedControls(tutorial);
  buildGuidePages(tutorial);
  return tutorial;
}

TutorialScene* tutorialSceneOf(engine::Scene& scene) {
  for (engine::GameObject* root : scene.roots()) {
    // The name alone is not enough: a root that shares it but has no holder is passed over and the
    // search goes on.
    if (root->name() != kHolderName) continue;
    if (auto* holder = root->getComponent<TutorialSceneHolder>()) return &holder->tutorial;
  }
  return nullptr;
}

}  // namespace game

/*
 * Gives the scene manager a builder for each scene name, all working from the same loaded content.
 */
#include "scenes/game_scenes.hpp"

#include "engine/loop/game.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "save/cycle/scene_names.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"
#include "scenes/loading/loading_scene.hpp"
#include "scenes/tutorial/tutorial_scene.hpp"
#include "settings/sound_switches.hpp"

namespace game {

void registerGameScenes(engine::Game& game, const std::string& contentDir) {
  // The content is loaded before the other overload runs, so a load that throws leaves no scene
  // registered.
  registerGameScenes(game, std::make_shared<const GameContent>(loadGameContent(contentDir)));
}

void registerGameScenes(engine::Game& game, std::shared_ptr<const GameContent> content) {
  // The player's sound switches hold from the first scene on.
  applySoundSwitches(game);
  engine::SceneManager& scenes = game.scenes();
  // The lambda's own copy of the shared pointer keeps the content alive as long as the builder is
  // held; capturing the parameter by reference would dangle after this function returns.
  scenes.registerScene(std::string(scenename::loading), [content](engine::Scene& scene) {
    buildLoadingScene(scene, *content);
  });
  scenes.registerScene(std::string(scenename::tutorial), [content](engine::Scene& scene) {
    buildTutorialScene(scene, content);
  });
  scenes.registerScene(std::string(scenename::farm), farmSceneSteps(content));
}

}  // namespace game

#pragma once
// The title screen the app opens on: the island under a blue sky, a duck, the title, the
// blinking start text over a screen-wide start button, and the loading text with its progress
// bar once start is pressed.
namespace engine {
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

struct GameContent;
class loding;

struct LoadingPage {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* startButton = nullptr;  // covers the whole screen; hidden at first
  engine::Button* startButtonAction = nullptr;
  engine::Text* starttext = nullptr;
  engine::Text* Loading = nullptr;            // hidden at first; the bar is its child
  engine::Slider* progressBar = nullptr;
  loding* controller = nullptr;
};

LoadingPage buildLoadingScene(engine::Scene& scene, const GameContent& content);

}  // namespace game

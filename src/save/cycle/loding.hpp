#pragma once
// The loading screen's controller: the start button appears after one second, the start text
// blinks, and pressing start picks the tutorial or the farm from the stored settings and loads
// it in the background, switching over as soon as it is ready.
#include <cstdint>
#include <memory>

#include "engine/scene/component.hpp"
#include "engine/time/sequence.hpp"

namespace engine {
class GameObject;
class SceneLoad;
class Slider;
class Text;
}  // namespace engine

namespace game {

class loding : public engine::Component {
 public:
  static constexpr float kStartButtonDelay = 1.0f;  // seconds before the button shows
  static constexpr double kBlinkInterval = 0.9;     // seconds between blinks
  static constexpr float kActivationProgress = 0.9f;

  std::shared_ptr<engine::SceneLoad> async;  // the background load, once started
  engine::Text* starttext = nullptr;         // the blinking start text
  engine::Text* Loading = nullptr;           // shown once start is pressed
  engine::GameObject* startButton = nullptr; // hidden until one second has passed
  float time = 0;           // seconds since the last blink (since the start before the button)
  bool inout = false;       // which way the next blink goes
  bool isTime3 = false;     // the start button has been shown
  std::int32_t isTutorial = 0;  // "isTutorial" as taken when start was pressed

  // Our own: the bar under the loading text follows the background load.
  engine::Slider* progressBar = nullptr;

  void update(float dt) override;
  void loadStart();          // the start button's action
  void loadTutorialCheck();  // settle "isTutorial" and copy it into isTutorial
  engine::Sequence Load();   // the background load of the next scene
  void initTutorialCheck();  // the next start plays the tutorial again

 private:
  void blink();
  void showProgress();
};

}  // namespace game

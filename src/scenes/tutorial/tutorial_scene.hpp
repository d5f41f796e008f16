#pragma once
// The tutorial scene: a scripted copy of the farm. The farm's own builders put up the field, the
// buildings, the heads-up display and the pages; the tutorial then fixes the camera, lays out
// the few field objects its steps point at, moves the controls the steps press under their
// spots, locks the rest of the user interface and adds the spotlight, the four page groups, the
// skip control and the touch target that runs it all. Nothing of it is ever saved.
#include <array>
#include <memory>

#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

struct FarmScene;
struct GameContent;
class GuideCheckButton;
class TouchGuide;

// The tutorial's camera: the tool button of the heads-up display then lies under the first
// step's touch target, and every step's spot lies inside the view.
inline constexpr engine::Vec2 kTutorialCameraCentre{2.176f, -4.616f};
inline constexpr float kTutorialCameraSize = 5.0f;

struct TutorialScene {
  FarmScene* farm = nullptr;
  TouchGuide* guide = nullptr;
  engine::GameObject* spotlightHolder = nullptr;  // one unit = one field unit
  engine::GameObject* mask = nullptr;
  engine::GameObject* uiLock = nullptr;
  engine::GameObject* hintBanner = nullptr;  // what the spotlight asks for, in words
  engine::Text* hintLine = nullptr;
  engine::Vec2 hintTop{};
  engine::Vec2 hintBottom{};
  std::array<engine::GameObject*, 4> groups{};
  engine::GameObject* blackMask = nullptr;
  engine::Button* skip = nullptr;
  engine::GameObject* duck = nullptr;       // the duck the duck sequence opens
  engine::GameObject* ripeCrop = nullptr;
  engine::GameObject* tree = nullptr;
};

TutorialScene& buildTutorialScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);
// The tutorial of a scene built by buildTutorialScene; null for any other scene.
TutorialScene* tutorialSceneOf(engine::Scene& scene);

}  // namespace game

#pragma once
// The tutorial scene. For now it is a single friendly page whose button ends the tutorial the
// way its last page will (fresh farm, black mask, farm scene), so a first launch plays through.
namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct GameContent;
class GuideCheckButton;

struct TutorialPage {
  engine::GameObject* page = nullptr;
  engine::Button* farmButton = nullptr;
  engine::GameObject* blackMask = nullptr;
  GuideCheckButton* lastButton = nullptr;
};

TutorialPage buildTutorialScene(engine::Scene& scene, const GameContent& content);

}  // namespace game

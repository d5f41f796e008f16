#include "scenes/tutorial/tutorial_scene.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"
#include "scenes/tutorial/guide_check_button.hpp"

namespace game {
namespace {
constexpr engine::Vec2 kFullCanvas{engine::kCanvasWidth, engine::kCanvasHeight};
}

TutorialPage buildTutorialScene(engine::Scene& scene, const GameContent& content) {
  engine::Scene::BuildBatch batch(scene);
  TutorialPage built;
  engine::GameObject& canvas = engine::createCanvas(scene, "Canvas");
  engine::GameObject& backdrop = engine::createWidget(canvas, "backdrop", kFullCanvas);
  backdrop.addComponent<engine::Image>().color = palette::sky;

  engine::GameObject& page = engine::createWidget(canvas, "guidePage", {1500, 860});
  addPicture(page, content, "ui/panel", palette::cream);
  built.page = &page;
  engine::GameObject& duck = engine::createWidget(page, "duck", {300, 300}, {0, 190});
  addPicture(duck, content, "ducks/duck01_chick", palette::duckYellow);
  pageparts::addText(page, "text", "튜토리얼은 곧 준비돼요!", 84, {1400, 140}, {0, -20});
  pageparts::addText(page, "subtext", "먼저 농장을 둘러보세요.", 56, {1400, 100}, {0, -130});
  built.farmButton = &addButton(page, content, "farmButton", "농장으로 가기", {560, 150},
                                {0, -300});

  built.blackMask = &addBlackMask(canvas, "blackMask");
  auto& last = built.farmButton->gameObject().addComponent<GuideCheckButton>();
  last.blackMask = built.blackMask;
  built.lastButton = &last;
  built.farmButton->addAction([&last] { last.loadNormalScene(); });
  return built;
}

}  // namespace game

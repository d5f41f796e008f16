/*
 * Builds a guide page that covers the whole canvas, a black mask, and the FirstStart controller
 * that is given both. The page goes on the page canvas and the mask on the cover canvas, while the
 * controller has a scene object of its own. The confirm button is made with the page but gets its
 * action only after the controller exists.
 */
#include "scenes/farm_scene/first_guide_page.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "save/cycle/first_start.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {
namespace {

// Hands the confirm button back through the reference, because the controller it has to call is
// made later.
engine::GameObject& buildGuidePage(FarmScene& farm, engine::Button*& confirm) {
  const GameContent& content = *farm.content;
  engine::GameObject& page = engine::createWidget(*farm.pageCanvas, "firstGuide",
                                                  {engine::kCanvasWidth, engine::kCanvasHeight});
  page.addComponent<engine::Image>().color = palette::shade;  // dims the farm, catches touches
  engine::GameObject& panel = engine::createWidget(page, "panel", {1600, 900});
  addPicture(panel, content, "ui/panel", palette::cream);
  engine::GameObject& duck = engine::createWidget(panel, "duck", {280, 280}, {0, 230});
  addPicture(duck, content, "ducks/duck01_grown", palette::duckYellow);
  pageparts::addText(panel, "text", content.pages.firstGuide, 64, {1450, 330}, {0, -40});
  confirm = &addButton(panel, content, "confirm", "확인", {440, 140}, {0, -320});
  // The page starts hidden; showing it is left to whoever holds the controller's firstGuide
  // pointer.
  page.setActive(false);
  return page;
}

}  // namespace

void buildFirstGuide(FarmScene& farm) {
  engine::Button* confirm = nullptr;
  engine::GameObject& page = buildGuidePage(farm, confirm);
  engine::GameObject& mask = addBlackMask(*farm.coverCanvas, "blackMask");

  engine::GameObject& holder = farm.scene->createObject("FirstStart");
  auto& guide = holder.addComponent<FirstStart>();
  guide.blackMask = &mask;
  guide.firstGuide = &page;
  guide.normalAudio = &holder.addComponent<engine::Sound>("click");
  guide.farm = farm.state;
  // The capture refers to the component, not to a local object, so it outlasts this function.
  confirm->addAction([&guide] { guide.firstGuideCheck(); });
  farm.firstStart = &guide;
}

}  // namespace game

/*
 * Assembles the title screen from the backdrop forward, using painted art where it exists and
 * plain shapes or text where it does not. The loding component receives pointers to the widgets it
 * works with, and a press on the start button reaches it through loadStart. The start text begins
 * transparent, while the loading text and start button begin inactive, so the page shows only its
 * scenery and title until they are revealed.
 */
#include "scenes/loading/loading_scene.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "fx/bgmscript.hpp"
#include "save/cycle/loding.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kFullCanvas{engine::kCanvasWidth, engine::kCanvasHeight};
constexpr float kTitleSize = 260;
constexpr float kPromptSize = 80;
// Over the sea below the island, where the dark text reads well.
constexpr float kPromptY = -590;
// Close to the prompt's height, as the loading text takes over that part of the screen.
constexpr float kLoadingY = -545;

void buildBackdrop(engine::GameObject& canvas, const GameContent& content) {
  engine::GameObject& sky = engine::createWidget(canvas, "sky", kFullCanvas);
  addPicture(sky, content, "world/title_island", palette::sky);
  // The sky widget already shows the painted island here, and the shapes below would cover it.
  if (content.hasPicture("world/title_island")) return;
  // Until the painted backdrop exists: a sea, a sandy island and a grass top.
  engine::GameObject& sea = engine::createWidget(canvas, "sea", {kFullCanvas.x, 620}, {0, -410});
  sea.addComponent<engine::Image>().color = palette::sea;
  engine::GameObject& beach = engine::createWidget(canvas, "beach", {1500, 420}, {0, -300});
  beach.addComponent<engine::Panel>().color = palette::sand;
  // The meadow lies inside the beach: 100 units narrower on each side, and from y -400 to -100
  // against the beach's -510 to -90. That leaves a thin rim of sand above and a wide one below.
  engine::GameObject& meadow = engine::createWidget(canvas, "meadow", {1300, 300}, {0, -250});
  meadow.addComponent<engine::Panel>().color = palette::grass;
}

void buildTitle(engine::GameObject& canvas, const GameContent& content) {
  if (content.hasPicture("ui/title_logo")) {
    engine::GameObject& logo = engine::createWidget(canvas, "title", {1120, 400}, {0, 330});
    logo.addComponent<engine::Image>("ui/title_logo");
    return;
  }
  // The shadow is made before the title and sits 10 units right and 10 down, so the cream text
  // lies over it.
  pageparts::addText(canvas, "titleShadow", "오리섬", kTitleSize, {1400, 360}, {10, 310},
                     palette::ink);
  pageparts::addText(canvas, "title", "오리섬", kTitleSize, {1400, 360}, {0, 320},
                     palette::cream);
}

void buildDuck(engine::GameObject& canvas, const GameContent& content) {
  if (content.hasPicture("world/title_island")) return;  // the painted island has its ducks
  engine::GameObject& duck = engine::createWidget(canvas, "duck", {420, 420}, {0, -170});
  addPicture(duck, content, "ducks/duck01_grown", palette::duckYellow);
}

engine::Slider& buildProgressBar(engine::GameObject& parent, const GameContent& content) {
  engine::GameObject& bar = engine::createWidget(parent, "progressBar", {1000, 48}, {0, -95});
  auto& slider = bar.addComponent<engine::Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  slider.backgroundColor = {1, 1, 1, 0.7f};
  slider.fillColor = palette::duckYellow;
  // The two pictures are checked separately, so a track can be painted while the fill is still a
  // plain colour.
  if (content.hasPicture("ui/slider_track")) slider.backgroundPicture = "ui/slider_track";
  if (content.hasPicture("ui/slider_fill")) slider.fillPicture = "ui/slider_fill";
  slider.setValue(0);
  return slider;
}

}  // namespace

// The returned page holds plain pointers into the scene, so it must not be used after the scene's
// objects are destroyed.
LoadingPage buildLoadingScene(engine::Scene& scene, const GameContent& content) {
  // The batch is a named local so that it spans the whole assembly; a temporary would end on this
  // line.
  engine::Scene::BuildBatch batch(scene);
  LoadingPage page;
  engine::GameObject& canvas = engine::createCanvas(scene, "Canvas");
  page.canvas = &canvas;
  buildBackdrop(canvas, content);
  buildTitle(canvas, content);
  buildDuck(canvas, content);

  page.starttext = &pageparts::addText(canvas, "starttext", content.pages.startText,
                                       kPromptSize, {2000, 140}, {0, kPromptY}, palette::ink);
  page.starttext->setOpacity(0);  // the first blink makes it opaque

  page.Loading = &pageparts::addText(canvas, "Loading", content.pages.loadingText,
                                     kPromptSize * 0.8f, {2000, 120}, {0, kLoadingY},
                                     palette::ink);
  // As a child of the text, the bar is placed relative to it: -545 - 95 puts it at y -640 on the
  // canvas. Hiding or showing the text does the same to the bar.
  page.progressBar = &buildProgressBar(page.Loading->gameObject(), content);
  page.Loading->gameObject().setActive(false);

  // The whole screen is the start button: any touch starts, as on a title screen.
  engine::GameObject& start = engine::createWidget(canvas, "startButton", kFullCanvas);
  // Zero alpha keeps the button from covering the picture behind it.
  start.addComponent<engine::Image>().color = {1, 1, 1, 0};
  page.startButtonAction = &start.addComponent<engine::Button>();
  page.startButton = &start;
  // While this object is inactive, a touch cannot reach loadStart.
  start.setActive(false);

  scene.createObject("bgm").addComponent<bgmscript>();

  engine::GameObject& director = scene.createObject("loding");
  auto& controller = director.addComponent<loding>();
  controller.starttext = page.starttext;
  controller.Loading = page.Loading;
  controller.startButton = page.startButton;
  controller.progressBar = page.progressBar;
  page.controller = &controller;
  // The reference is to the component on the director object, not to a local, so it stays valid
  // after this function returns, for as long as that object lives.
  page.startButtonAction->addAction([&controller] { controller.loadStart(); });
  return page;
}

}  // namespace game

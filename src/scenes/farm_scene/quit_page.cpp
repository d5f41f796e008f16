/*
 * Builds the quit question with its two buttons and the GameQuit component they call. The
 * component sits on an outer widget and the visible page is a child of it, so hiding the page
 * leaves the component's own object active. The result is kept in FarmScene for other steps.
 */
#include "scenes/farm_scene/quit_page.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "save/cycle/game_quit.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {

void buildGameQuit(FarmScene& farm) {
  const GameContent& content = *farm.content;
  // The holder has no size of its own; it carries the controller and the page.
  engine::GameObject& holder = engine::createWidget(*farm.pageCanvas, "GameQuit", {0, 0});
  auto& quitter = holder.addComponent<GameQuit>();

  engine::GameObject& page = engine::createWidget(holder, "quitPage",
                                                  {engine::kCanvasWidth, engine::kCanvasHeight});
  page.addComponent<engine::Image>().color = palette::shade;
  engine::GameObject& panel = engine::createWidget(page, "panel", {1200, 640});
  addPicture(panel, content, "ui/panel", palette::cream);
  pageparts::addText(panel, "text", content.pages.quitQuestion, 72, {1100, 200}, {0, 110});
  auto& quit = addButton(panel, content, "quit", "종료", {400, 140}, {-240, -170});
  auto& back = addButton(panel, content, "back", "취소", {400, 140}, {240, -170});
  // Both actions refer to the component itself, so they remain usable after this function returns.
  quit.addAction([&quitter] { quitter.quit(); });
  back.addAction([&quitter] { quitter.quitBack(); });
  // Hidden from the start, so the question does not cover the farm when the scene opens.
  page.setActive(false);
  farm.gameQuit = &quitter;
}

}  // namespace game

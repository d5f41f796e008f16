/*
 * Adds the guide book to the farm: a picture button on the HUD, the book on the page canvas and a
 * Guidego component that connects them. The book's close button and the HUD button both act on
 * that one component, which sits on the HUD button's object.
 */
#include "scenes/farm_scene/guide_book_hud.hpp"

#include "common/page_parts.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "guide/guide_book_page.hpp"
#include "guide/guidego.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kButtonSize{200, 200};
// With the button's size of 200 this spans 1030 to 1230 across and 490 to 690 up.
constexpr engine::Vec2 kButtonPlace{1130, 590};  // top right, clear of the wallet counters

}  // namespace

void buildGuideBookHud(FarmScene& farm) {
  // The wallet step put the counters in as the HUD's children 2 (gems) and 3 (coins).
  auto* gems = farm.duckUIobj->child(2)->getComponent<Gem>();
  auto* coins = farm.duckUIobj->child(3)->getComponent<money>();
  // Both counters are dereferenced here, so the wallet step has to run before this one.
  const GuideBookParts book = buildGuideBook(*farm.pageCanvas, farm.content->guides, *coins, *gems);

  engine::Button& button = pageparts::addPictureButton(*farm.duckUIobj, "Guidego", "ui/icon_guide",
                                                       kButtonSize, kButtonPlace);
  pageparts::addText(button.gameObject(), "label", "가이드북", 40, {240, 60}, {0, -120},
                     palette::ink);
  auto& opener = button.gameObject().addComponent<Guidego>();
  // The opener must have its window, drag controller and sounds before a tap can reach it.
  opener.guide = book.window;
  opener.drag = farm.cameraDrag;
  opener.goSound = &button.gameObject().addComponent<engine::Sound>("page");
  opener.closeSound = &button.gameObject().addComponent<engine::Sound>("close");
  button.addAction([&opener] { opener.guidegodef(); });
  book.close->addAction([&opener] { opener.guideclosedef(); });
}

}  // namespace game

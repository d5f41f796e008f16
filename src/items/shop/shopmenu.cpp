/*
 * Switches the shop panel's tabs by hiding the highlights, tab contents and egg pages first, then
 * showing the chosen pair, so tabs never overlap. Unwired parts are skipped.
 */
#include "items/shop/shopmenu.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"

namespace game {
namespace {

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

void shopmenu::initMenu() {
  for (engine::GameObject* part : {square1, square2, square3, square4, view1, view2, view3, view4,
                                   basicEggPage, cafeEggPage})
    setShown(part, false);
}

void shopmenu::showTab(engine::GameObject* square, engine::GameObject* view) {
  if (normalsound != nullptr) normalsound->play();
  initMenu();
  setShown(square, true);
  setShown(view, true);
}

void shopmenu::Button1() { showTab(square1, view1); }
void shopmenu::Button2() { showTab(square2, view2); }
void shopmenu::Button3() { showTab(square3, view3); }

void shopmenu::eggBtn() {
  showTab(square4, view4);
  setShown(eggMainPage, true);
}

// Expects the egg tab to be showing already: it swaps the main page for eggPage and leaves the
// tab's own highlight and view untouched.
void EggPurchasePage::clickBtn() {
  if (duckSound != nullptr) duckSound->play();
  setShown(eggMainPage, false);
  setShown(eggPage, true);
}

}  // namespace game

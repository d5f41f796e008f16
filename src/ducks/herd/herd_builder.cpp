/*
 * Builds the herd button on the HUD and its pages on the page canvas, connects the buttons to the
 * components' methods and returns pointers to the results. Labels whose text depends on the game
 * start empty and are filled when their page is opened. Each page is hidden once it is built. The
 * control's compose and the potion's chosen are left null here, so the caller has to set them
 * through the returned pages; until then the composing panel hears of no new size and accepting a
 * potion does nothing.
 */
#include "ducks/herd/herd_builder.hpp"

#include "common/page_parts.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "ducks/herd/chickmedicine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addText;

constexpr engine::Vec2 kHudButtonSize{250, 160};
constexpr engine::Vec2 kHudButtonCentre{880, 610};
constexpr engine::Vec2 kWindowSize{1300, 800};
constexpr engine::Vec2 kAnswerSize{1100, 560};
constexpr engine::Color kArrow{0.85f, 0.45f, 0.1f, 1};

engine::GameObject& addWindow(engine::GameObject& cover, const char* name, engine::Vec2 size) {
  engine::GameObject& window = engine::createWidget(cover, name, size);
  window.addComponent<engine::Image>("ui/panel");
  return window;
}

// The action keeps a plain pointer, so the page must live as long as the button; in addAnswer the
// button sits inside the page it hides.
void hides(engine::Button& button, engine::GameObject& page) {
  engine::GameObject* target = &page;
  button.addAction([target] { target->setActive(false); });
}

// A dim page with one message and an OK control, over everything else of the herd.
engine::GameObject& addAnswer(engine::GameObject& pageCanvas, const char* name, const char* message) {
  engine::GameObject& cover = pageparts::addCover(pageCanvas, name);
  engine::GameObject& window = addWindow(cover, "window", kAnswerSize);
  addText(window, "message", message, 62, {960, 200}, {0, 70});
  hides(addButton(window, "ok", "확인", {360, 130}, {0, -150}), cover);
  cover.setActive(false);
  return cover;
}

// Needs control.page set and the window already made as the cover's first child, because it
// fetches both from there. The two answers become covers of their own on the canvas, so they can
// show while the confirmation is hidden, as Click does when the herd is full.
void buildPermitPage(engine::GameObject& pageCanvas, animalnumup& control, HerdPages& pages) {
  engine::GameObject& cover = *control.page;
  engine::GameObject& window = *cover.child(0);
  addText(window, "title", "오리 자리 늘리기", 70, {900, 110}, {0, 300});
  // The price and the two sizes stay empty until animalClick writes them, just before it shows the
  // page.
  control.priceLine = &addText(window, "price", "", 54, {1160, 100}, {0, 170});
  control.nowLine = &addText(window, "now", "", 84, {360, 130}, {-260, 10});
  addText(window, "arrow", "→", 84, {160, 130}, {0, 10}, kArrow);
  control.nextLine = &addText(window, "next", "", 84, {360, 130}, {260, 10}, kArrow);
  animalnumup* target = &control;
  engine::Button& accept = addButton(window, "accept", "구입하기", {400, 140}, {-230, -260});
  accept.addAction([target] { target->Click(); });
  engine::Button& cancel = addButton(window, "cancel", "취소", {400, 140}, {230, -260});
  cancel.addAction([target] { target->ClickX(); });
  // The same object goes to the control, which pops it, and to the result for the caller.
  pages.moneylack = control.moneylack = &addAnswer(pageCanvas, "animalMoneylack", "코인이 부족해요!");
  pages.full = control.full =
      &addAnswer(pageCanvas, "animalFull", "오리 자리를 더 늘릴 수 없어요!");
}

void buildPotionPage(engine::GameObject& pageCanvas, HerdPages& pages) {
  engine::GameObject& cover = pageparts::addCover(pageCanvas, "chickMedicine");
  // The component sits on the cover and closes its own object, so closing hides the dimming and
  // the window together.
  auto& potion = cover.addComponent<chickmedicine>();
  engine::GameObject& window = addWindow(cover, "window", kWindowSize);
  addText(window, "title", "병아리 물약", 70, {900, 110}, {0, 310});
  auto& band = addPicture(window, "band", "", {1100, 16}, {0, 245});
  // Decoration must not catch taps meant for what lies around it; the stripe, the ribbon and the
  // duck picture are treated the same way.
  band.raycastTarget = false;
  potion.pageBand = &band;

  engine::GameObject& card = engine::createWidget(window, "card", {1100, 380}, {0, 20});
  card.addComponent<engine::Image>().color = {1, 1, 1, 0.75f};
  potion.chickUI = &card;
  potion.cardPicture = &addPicture(card, "duck", "", {300, 300}, {-350, 0});
  potion.cardPicture->raycastTarget = false;
  potion.cardName = &addText(card, "name", "", 64, {640, 100}, {160, 90});
  potion.cardQuestion = &addText(card, "question", "", 50, {700, 160}, {160, -50});
  auto& stripe = addPicture(card, "stripe", "", {16, 340}, {-530, 0});
  stripe.raycastTarget = false;
  potion.cardBand = &stripe;

  chickmedicine* target = &potion;
  engine::Button& accept = addButton(window, "accept", "사용하기", {400, 140}, {-230, -280});
  accept.addAction([target] { target->changebutton(); });
  engine::Button& cancel = addButton(window, "cancel", "취소", {400, 140}, {230, -280});
  // Cancel closes after the 0.1 second delay, whereas a successful accept closes at once.
  cancel.addAction([target] { target->invokeClickX(); });
  auto& ribbon = addPicture(window, "ribbon", "", {1100, 12}, {0, -185});
  ribbon.raycastTarget = false;
  potion.pageRibbon = &ribbon;
  // The three bars share the start colour until changeUI gives them the tapped duck's colour.
  band.color = stripe.color = ribbon.color = potion.duckcolor;

  cover.setActive(false);
  pages.potion = &potion;
  pages.potionPage = &cover;
}

}  // namespace

HerdPages buildHerdPages(engine::GameObject& hud, engine::GameObject& pageCanvas, money& coins,
                         FarmState& farm) {
  HerdPages pages;
  engine::Button& button = pageparts::addPictureButton(hud, "animalnumButton", "ui/button",
                                                       kHudButtonSize, kHudButtonCentre);
  addText(button.gameObject(), "label", "오리 자리", 52, kHudButtonSize, {0, 8});
  // The control sits on the HUD button, which is there from the start: it wakes with the scene,
  // before the load pass restores the herd, never later when its page is first opened.
  auto& control = button.gameObject().addComponent<animalnumup>();
  animalnumup* target = &control;
  button.addAction([target] { target->animalClick(); });
  pages.herdButton = &button.gameObject();

  engine::GameObject& cover = pageparts::addCover(pageCanvas, "animalnumPage");
  (void)addWindow(cover, "window", kWindowSize);
  // These must be set before buildPermitPage, which reads control.page.
  control.farm = &farm;
  control.money = &coins;
  control.page = &cover;
  buildPermitPage(pageCanvas, control, pages);
  // Hidden only now, with its contents complete; animalClick pops it in later.
  cover.setActive(false);
  pages.control = &control;
  pages.permitPage = &cover;

  buildPotionPage(pageCanvas, pages);
  return pages;
}

}  // namespace game

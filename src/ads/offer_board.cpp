/*
 * Builds a covered page with a title and a close button, and the picture button on the host that
 * opens it. The OfferBoard component and its two sounds sit on that opener, outside the page, so
 * hiding the page leaves them alone. The builder fills in the component's pointers before it wires
 * the button actions that lead to open() and close().
 */
#include "ads/offer_board.hpp"

#include "common/page_parts.hpp"
#include "common/page_show.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {

void OfferBoard::open() {
  playSound(openSound);
  openPage(page, window);
}

void OfferBoard::close() {
  playSound(closeSound);
  setShown(page, false);
}

OfferBoardParts buildOfferBoard(engine::GameObject& host, engine::Vec2 at, engine::GameObject& pageCanvas) {
  using namespace pageparts;
  engine::GameObject& page = addCover(pageCanvas, "adOffersPage");
  engine::GameObject& window = engine::createWidget(page, "adOffersWindow", {1600, 760});
  window.addComponent<engine::Image>("ui/panel");
  addText(window, "title", "광고 보고 선물 받기", 72, {1000, 110}, {0, 280});
  engine::Button& close = addPictureButton(window, "adOffersClose", "ui/close", {130, 130}, {720, 300});

  engine::Button& button = addPictureButton(host, "adOffers", "ads/icon_advert", {140, 140}, at);
  auto& board = button.gameObject().addComponent<OfferBoard>();
  board.page = &page;
  board.window = &window;
  board.openSound = &button.gameObject().addComponent<engine::Sound>("page");
  board.closeSound = &button.gameObject().addComponent<engine::Sound>("close");
  // The captured reference names the component itself, not the local variable, so both actions
  // stay valid after this function returns, as long as the component lives.
  button.addAction([&board] { board.open(); });
  close.addAction([&board] { board.close(); });
  page.setActive(false);
  return {&board, &button.gameObject(), &window};
}

}  // namespace game

#include "ads/offer_board.hpp"

#include "common/page_parts.hpp"
#include "common/page_show.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "ads/ad_gem_reward.hpp"

namespace game {

void OfferBoard::open() {
  refreshOffersForShop(offers);
  setShown(drag, false);
  playSound(openSound);
  openPage(page, window);
}

void OfferBoard::close() {
  if (offers.quota != nullptr) offers.quota->nowTimeSave();
  playSound(closeSound);
  setShown(drag, true);
  setShown(page, false);
}

OfferBoardParts buildOfferBoard(engine::GameObject& hud, engine::GameObject& pageCanvas,
                                engine::GameObject* drag) {
  using namespace pageparts;
  engine::GameObject& page = addCover(pageCanvas, "adOffersPage");
  engine::GameObject& window = engine::createWidget(page, "adOffersWindow", {1600, 760});
  window.addComponent<engine::Image>("ui/panel");
  addText(window, "title", "광고 보고 선물 받기", 72, {1000, 110}, {0, 280});
  engine::Button& close = addPictureButton(window, "adOffersClose", "ui/close", {130, 130}, {720, 300});

  engine::Button& button = addPictureButton(hud, "adOffers", "ads/icon_advert", {200, 200}, {-1150, 360});
  addText(button.gameObject(), "label", "광고 선물", 40, {240, 60}, {0, -120});
  auto& board = button.gameObject().addComponent<OfferBoard>();
  board.page = &page;
  board.window = &window;
  board.drag = drag;
  board.openSound = &button.gameObject().addComponent<engine::Sound>("page");
  board.closeSound = &button.gameObject().addComponent<engine::Sound>("close");
  button.addAction([&board] { board.open(); });
  close.addAction([&board] { board.close(); });
  page.setActive(false);
  return {&board, &button.gameObject(), &window};
}

}  // namespace game

/*
 * Turns the pages of the open guide. guidenum picks the guide among guidelist's children, nownum
 * is the page showing, counted from 0, and guidepagenum is the page count; all three must fit the
 * open guide before a press.
 */
#include "guide/guidebutton.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "guide/guide_ui.hpp"

namespace game {
namespace {

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

void guidebutton::start() { nownum = 0; }

guideUI* guidebutton::openGuide() const {
  // Checked before the cast, which would turn -1 into a huge index.
  if (guidelist == nullptr || guidenum < 0) return nullptr;
  engine::GameObject* guide = guidelist->child(static_cast<std::size_t>(guidenum));
  return guide != nullptr ? guide->getComponent<guideUI>() : nullptr;
}

void guidebutton::arriveAtLastPage() {
  guideUI* guide = openGuide();
  if (guide == nullptr) return;
  guide->lastPageShown();
  show(guide->pagebutton, false);
}

void guidebutton::plusbutton() {
  guideUI* guide = openGuide();
  // With 3 pages, nownum stops at 2.
  if (guide == nullptr || nownum >= guidepagenum - 1) return;  // already on the last page
  if (plusAudio != nullptr) plusAudio->play();
  show(guide->page(nownum), false);
  ++nownum;
  show(guide->page(nownum), true);
  if (nownum == guidepagenum - 1) arriveAtLastPage();
}

void guidebutton::minusbutton() {
  guideUI* guide = openGuide();
  if (guide == nullptr || nownum <= 0) return;
  if (minusAudio != nullptr) minusAudio->play();
  show(guide->page(nownum), false);
  --nownum;
  show(guide->page(nownum), true);
  // Only the step off the last page, from 2 to 1 of 3 pages, has to bring back the next button
  // that arriveAtLastPage hid.
  if (nownum == guidepagenum - 2) show(guide->pagebutton, true);
}

}  // namespace game

/*
 * Puts a chosen guide on its first page and loads the shared page control with that guide's index
 * and page count; enabling the index refreshes every guide's taken mark from rewardTaken.
 */
#include "guide/guidebuttonlist.hpp"

#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "guide/guide_ui.hpp"
#include "guide/guidebutton.hpp"

namespace game {
namespace {

void show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

void guidebuttonlist::onEnable() {
  if (guidelist == nullptr) return;
  for (engine::GameObject* guide : guidelist->children()) {
    if (auto* book = guide->getComponent<guideUI>()) show(book->indexMark, book->rewardTaken());
  }
}

void guidebuttonlist::openGuide(std::int32_t k) {
  // k counts from 1 and children from 0; refusing k below 1 keeps the cast of k - 1 from wrapping
  // to a huge index.
  if (guidelist == nullptr || pagebutton == nullptr || k < 1) return;
  engine::GameObject* guide = guidelist->child(static_cast<std::size_t>(k - 1));
  auto* control = pagebutton->getComponent<guidebutton>();
  auto* book = guide != nullptr ? guide->getComponent<guideUI>() : nullptr;
  if (control == nullptr || book == nullptr) return;

  if (normalsound != nullptr) normalsound->play();
  // One control serves all guides, so its page, index and count change together.
  control->nownum = 0;
  control->guidenum = k - 1;
  control->guidepagenum = book->guidenum;
  show(book->pagebutton, true);
  show(book->pagebutton2, true);
  guide->setActive(true);
  // A guide whose first page is already its last offers its reward at once.
  if (control->guidepagenum <= 1) control->arriveAtLastPage();
}

}  // namespace game

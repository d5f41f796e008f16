#include "items/shop/shop.hpp"

#include <fmt/format.h>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "items/item_adder.hpp"

namespace game {
namespace {

void play(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

void showPage(engine::GameObject* page) {
  if (page != nullptr) engine::popIn(*page);
}

}  // namespace

void shop::itemnumdef_shop() {
  if (itemnumtext_shop != nullptr) itemnumtext_shop->setText(fmt::format("{}", purchaseNum));
}

void shop::setItemText(std::string text) {
  if (itemText != nullptr) itemText->setText(std::move(text));
}

void shop::raiseAgainst(std::int32_t balance) {
  // The test looks at the total before the step, so the quantity may go one past what the
  // balance covers when the balance is no whole multiple of the price; buying then says so.
  if (total() < balance) {
    play(plussound);
    ++purchaseNum;
    itemnumdef_shop();
  }
}

void shop::click_plus() { raiseAgainst(money != nullptr ? money->moneynum : 0); }

void shop::click_plus_gem() { raiseAgainst(gem != nullptr ? gem->gemnum : 0); }

void shop::click_minus() {
  if (purchaseNum <= 1) return;
  play(minussound);
  --purchaseNum;
  itemnumdef_shop();
}

std::int32_t shop::addUnits() {
  if (rayCamera == nullptr) return 0;
  std::int32_t added = 0;
  for (std::int32_t unit = 0; unit < purchaseNum; ++unit) {
    rayCamera->rememberIncoming(code, Playeritem, Icon);
    // Once the inventory refuses a unit (the stack is at its cap, or no slot is free for a new
    // kind) it refuses every further one, so the rest of the quantity need not be tried.
    if (rayCamera->Additem(code, Icon, Playeritem) == 0) break;
    ++added;
  }
  return added;
}

template <class Refresh>
void shop::buyWith(std::int32_t& balance, Refresh refresh) {
  play(purchasesound);
  if (balance < total()) {
    showPage(moneylack);
  } else if (const std::int32_t added = addUnits(); added == 0) {
    showPage(invenfull);  // nothing went in, nothing is taken
  } else {
    // Only what reached the inventory is paid for.
    balance -= static_cast<std::int32_t>(static_cast<std::int64_t>(added) * itemprice);
    refresh();
    if (added < purchaseNum) {
      if (partlyAddedText != nullptr)
        partlyAddedText->setText(fmt::format(
            "가방에 {0}개만 들어갔어요.<br>들어간 {0}개 값만 받았어요.", added));
      showPage(partlyAdded);
    }
  }
  hideWindow();
}

void shop::purchase() {
  if (money == nullptr) return;
  buyWith(money->moneynum, [this] { money->feednumdef(); });
}

void shop::purchaseGem() {
  if (gem == nullptr) return;
  buyWith(gem->gemnum, [this] { gem->gemnumdef(); });
}

void shop::X_button() {
  play(minussound);
  hideWindow();
}

void shop::hideWindow() { gameObject().setActive(false); }

}  // namespace game

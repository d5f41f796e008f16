/*
 * Sells and grants places in the herd. animalClick shows the price and the sizes before and after,
 * and Click takes the coins and adds the place; both get the price from nextPrice. The size lives
 * in the farm state, and the purchase, the free place and the restore each pass the new size on to
 * the composing panel.
 */
#include "ducks/herd/animalnumup.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "ducks/herd/herd_ports.hpp"
#include "ducks/money.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

animalnumup::animalnumup()
    : animalprice{1, 2, 3, 4, 500, 1000, 1500, 3000, 5000, 10000, 15000, 25000, 35000, 50000, 70000} {}

// Resets the size to 5, so restore has to run after this or the saved size is lost.
void animalnumup::awake() {
  if (farm != nullptr) farm->animalnum = kStartHerd;
  engine::log(fmt::format("animalnumAwake{}", herdSize()));
}

std::int32_t animalnumup::herdSize() const { return farm != nullptr ? farm->animalnum : kStartHerd; }

bool animalnumup::nextPrice(std::int32_t& price) const {
  const std::int32_t size = herdSize();
  // The table ends at 15 → 16; a medal can carry the herd past it, and a size below 1 would
  // read in front of it. Both controls ask here, so neither ever reads outside the table.
  if (size >= kTopBoughtHerd || size < 1) return false;
  // Size 5 reads entry 4 and costs 500; size 15 reads entry 14, the last one, and costs 70000.
  price = animalprice[static_cast<std::size_t>(size - 1)];
  return true;
}

void animalnumup::animalClick() {
  std::int32_t price = 0;
  if (!nextPrice(price)) {
    if (full != nullptr) engine::popIn(*full);
    return;
  }
  const std::int32_t size = herdSize();
  if (priceLine != nullptr) priceLine->setText(fmt::format("{0}으로 오리자격증을 구입할까요?", price));
  if (nowLine != nullptr) nowLine->setText(fmt::format("{0}마리", size));
  if (nextLine != nullptr) nextLine->setText(fmt::format("{0}마리", size + 1));
  if (page != nullptr) engine::popIn(*page);
}

void animalnumup::Click() {
  std::int32_t price = 0;
  // Asked again because a free place may have filled the herd while the page was open.
  if (!nextPrice(price)) {
    if (page != nullptr) page->setActive(false);
    if (full != nullptr) engine::popIn(*full);
    return;
  }
  // Too few coins leaves the confirmation open beneath the answer.
  if (money == nullptr || money->moneynum < price) {
    if (moneylack != nullptr) engine::popIn(*moneylack);
    return;
  }
  money->moneynum -= price;
  money->feednumdef();
  if (farm != nullptr) farm->animalnum = herdSize() + 1;
  tellCompose();
  if (page != nullptr) page->setActive(false);
}

void animalnumup::ClickX() {
  if (page != nullptr) page->setActive(false);
}

void animalnumup::animalup() {
  if (farm == nullptr) return;
  ++farm->animalnum;
  tellCompose();
}

// A saved 3 becomes 5, while a saved 20 stays 20.
void animalnumup::restore(std::int32_t saved) {
  if (farm == nullptr) return;
  farm->animalnum = std::max(kStartHerd, saved);
  tellCompose();
}

void animalnumup::tellCompose() {
  if (compose != nullptr) compose->setDucknum(herdSize());
}

void animalpage::animalClick() {
  if (page != nullptr) engine::popIn(*page);
}

}  // namespace game

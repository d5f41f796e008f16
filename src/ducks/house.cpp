/*
 * Shows, pays out and upgrades the coin store. Both the display and a collection take their amount
 * from payableCoins, so the player receives what the label shows. An upgrade goes from
 * upgradebutton to acceptUpgrade, which charges the price, and on to houseupgrade, which raises
 * the level and the cap.
 */
#include "ducks/house.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

// The answer pages sit inside the panel's window and have no cover of their own: each pops whole.
void showPage(engine::GameObject* page) { openPage(nullptr, page); }

}  // namespace

house::house()
    : houselevel{1000, 2000, 4000, 7000, 10000, 15000, 25000, 30000},
      houselevelprice{3000, 5000, 10000, 20000, 40000, 70000, 100000, 200000} {}

std::int32_t house::cap() const {
  return houselevel[static_cast<std::size_t>(std::clamp(nowlevel, 0, kTopLevel))];
}

// Clamping comes before the conversion because the balance has no bound and could exceed 32 bits.
// At level index 0, 999.9 pays 999 and 2500 pays 1000; a NaN balance pays 0.
std::int32_t house::payableCoins() const {
  const float held = static_cast<float>(coin);
  if (std::isnan(held)) return 0;
  return static_cast<std::int32_t>(std::clamp(held, 0.0f, static_cast<float>(cap())));
}

void house::update(float) {
  const std::int32_t shown = payableCoins();
  // The start value of -1 can't equal a payable amount, so the first update with a label always
  // writes it.
  if (coinText && shown != shownCoins_) {
    coinText->setText(fmt::format("{}", shown));
    shownCoins_ = shown;
  }
  if (coinSlider) coinSlider->setValue(static_cast<float>(coin));
}

void house::coinClick() {
  playSound(clickAudio);
  const std::int32_t credited = payableCoins();
  if (coinOBJ) coinOBJ->add(credited);
  if (coinPageText) coinPageText->setText(fmt::format("x{0}", credited));
  if (coinSlider) coinSlider->setValue(0);
  // The whole balance goes, including anything above the cap: 2500 coins at index 0 pay 1000 and
  // leave 0.
  coin = 0;
  showPage(coinPage);
}

void house::upgradebutton() {
  const auto index = static_cast<std::size_t>(std::clamp(nowlevel, 0, kTopLevel));
  if (check_coin) check_coin->setText(fmt::format("{0}으로 업그레이드 할까요?", houselevelprice[index]));
  if (check_level) check_level->setText(fmt::format("{0}레벨 -> {1}레벨", nowlevel + 1, nowlevel + 2));
  showPage(checkImage);
}

void house::acceptUpgrade() {
  if (checkImage) checkImage->setActive(false);
  if (nowlevel >= kTopLevel) {
    houseupgrade();  // shows the top-level page and changes nothing
    return;
  }
  // Index 0 costs 3000 and lifts the cap from 1000 to 2000.
  const std::int32_t price = houselevelprice[static_cast<std::size_t>(std::max(nowlevel, 0))];
  if (!coinOBJ || coinOBJ->moneynum < price) {
    showPage(moneylack);
    return;
  }
  coinOBJ->add(-static_cast<std::int64_t>(price));
  houseupgrade();
}

// Takes no coins itself, so a caller that wants payment must charge first, as acceptUpgrade does.
void house::houseupgrade() {
  if (nowlevel >= kTopLevel) {
    showPage(full);
    return;
  }
  ++nowlevel;
  if (maxcoin) maxcoin->setText(fmt::format("{}", cap()));
  if (level) level->setText(fmt::format("{0}레벨!", nowlevel + 1));
  if (coinSlider) coinSlider->maxValue = static_cast<float>(cap());
}

// Shows the cap for nowlevel as it stands; the level label is left alone.
void house::housetext() {
  if (maxcoin) maxcoin->setText(fmt::format("{}", cap()));
  if (coinSlider) coinSlider->maxValue = static_cast<float>(cap());
}

void house::invokeClickX() { engine::invoke(*this, 0.05f, &house::background); }

// Turns camera dragging back on and hides the parent, the panel around this object.
void house::background() {
  playSound(XAudio);
  setShown(drag, true);
  setShown(gameObject().parent(), false);
}

}  // namespace game

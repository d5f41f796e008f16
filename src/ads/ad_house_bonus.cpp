/*
 * Multiplies the house's payable coins by a random factor and pays the product instead of the
 * coins themselves. checkAds fixes the amount, offerShown and onLoaded print it, and rewardOn adds
 * it to the money and empties the house. The amount is not worked out again later, so coins laid
 * after the check do not change it.
 */
#include "ads/ad_house_bonus.hpp"

#include <fmt/format.h>
#include <string>

#include "common/page_show.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {

void AdHouseBonus::checkAds() {
  // A null house leaves checked_ false, so a later call can still decide.
  if (checked_ || house == nullptr) return;
  checked_ = true;
  const std::int32_t level = house->nowlevel;
  if (level < 0 || level >= static_cast<std::int32_t>(kThresholds.size())) return;
  // What the house could pay out now: coins above its cap are never offered, however long the
  // farm was away.
  const std::int32_t coins = house->payableCoins();
  const Threshold& row = kThresholds[static_cast<std::size_t>(level)];
  if (coins < row.coins) return;
  isAds = true;
  bonusPercent = scene().random().rangeFloat(row.lowest, row.highest);
  // At level 0 with 1000 coins and a factor of 2.0 this gives 2000; any fraction is cut off.
  adsBonusCoin = static_cast<std::int32_t>(bonusPercent * static_cast<float>(coins));
}

void AdHouseBonus::offerShown() {
  setShown(adsBtn, isAds);
  if (coinText != nullptr) coinText->setText(std::to_string(adsBonusCoin));
  if (percentText != nullptr)
    percentText->setText(fmt::format("+{}%", static_cast<std::int32_t>((bonusPercent - 1) * 100)));
  // Comes last so that it replaces the amount while the advert is still loading; onLoaded puts the
  // amount back.
  if (!isAdsLoad && coinText != nullptr) coinText->setText(kLoadingLine);
}

void AdHouseBonus::onLoaded() {
  if (coinText != nullptr) coinText->setText(std::to_string(adsBonusCoin));
  setShown(loadingIcon, false);
}

void AdHouseBonus::OnAdButton() {
  if (!isAdsLoad) {
    setShown(loadingPage, true);
    return;
  }
  setShown(loadingIcon, false);
  UserChoseToWatchAd();
}

void AdHouseBonus::emptyHouse() {
  if (house == nullptr) return;
  if (house->coinSlider != nullptr) house->coinSlider->setValue(0);
  house->coin = 0;
}

void AdHouseBonus::rewardOn() {
  if (money != nullptr) money->add(adsBonusCoin);
  if (coinTextPage != nullptr) coinTextPage->setText(fmt::format("x{0}", adsBonusCoin));
  emptyHouse();
  setShown(coinPage, true);
  playSound(goodSound);
  setShown(adsBtn, false);
  // Keeps offerShown from bringing the button back, since checked_ blocks a second draw.
  isAds = false;
}

void AdHouseBonus::bonusCoinClick(std::int32_t coin) {
  if (money != nullptr) money->add(coin);
  emptyHouse();
}

}  // namespace game

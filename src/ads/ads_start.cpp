/*
 * Skips offers left null, and judges the house offer before asking for its advert to load.
 */
#include "ads/ads_start.hpp"

#include "ads/ad_chick_potion.hpp"
#include "ads/ad_gem_reward.hpp"
#include "ads/ad_house_bonus.hpp"

namespace game {

void AdsStart::start() {
  if (houseAd != nullptr) {
    houseAd->checkAds();
    houseAd->adsLoad();
  }
  if (potionAd != nullptr) potionAd->adsLoad();
  if (gemAd != nullptr) gemAd->adsLoad();
}

}  // namespace game

#pragma once
// The house-bonus offer: when the coin house holds enough coins at start, an advert pays a
// drawn multiple of them instead, and the house is emptied. Offered once per run.
#include <array>
#include <cstdint>

#include "ads/rewarded_offer.hpp"
#include "items/shop/shop_adverts.hpp"

namespace engine {
class Text;
}

namespace game {

class house;
class money;

class AdHouseBonus : public RewardedOffer, public ShopAdOffer {
 public:
  struct Threshold {
    std::int32_t coins;       // the house must hold at least this many
    float lowest, highest;    // the multiplier is drawn from this range, both ends included
  };
  // By house level index 0 to 5; from 6 on there is no offer.
  static constexpr std::array<Threshold, 6> kThresholds{{{800, 1.6f, 2.8f},
                                                         {1600, 1.5f, 2.5f},
                                                         {3000, 1.5f, 2.3f},
                                                         {5000, 1.4f, 2.1f},
                                                         {7500, 1.4f, 1.8f},
                                                         {12000, 1.3f, 1.7f}}};
  static constexpr const char* kLoadingLine = "광고 로딩중";

  engine::GameObject* loadingIcon = nullptr;
  engine::GameObject* coinPage = nullptr;
  engine::Text* coinTextPage = nullptr;
  engine::GameObject* adsBtn = nullptr;
  engine::Text* coinText = nullptr;
  game::house* house = nullptr;
  game::money* money = nullptr;
  std::int32_t adsBonusCoin = 0;
  float bonusPercent = 0;
  engine::Text* percentText = nullptr;
  bool isAds = false;

  // Decides, once per run, whether the house holds enough for an offer.
  void checkAds() override;
  // The offer came into view (the house panel opened).
  void offerShown();
  void OnAdButton() override;
  void rewardOn() override;
  void bonusCoinClick(std::int32_t coin);

 protected:
  const char* loadTag() const override { return "houseAdsLoad"; }
  void onLoaded() override;

 private:
  void emptyHouse();
  bool checked_ = false;
};

}  // namespace game

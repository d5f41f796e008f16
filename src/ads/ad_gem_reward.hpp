#pragma once
// The gem offer in the shop: 2 gems for an advert, six adverts a day. Its quota clock counts the
// adverts the player confirmed and keeps the count and the moment it was saved in two small
// plain files; a new UTC calendar date starts a new count.
#include <cstdint>

#include "ads/rewarded_offer.hpp"
#include "ads/utc_clock.hpp"
#include "items/shop/shop_adverts.hpp"
#include "save/save_time.hpp"

namespace engine {
class Text;
}

namespace game {

class Gem;
class SaveStore;

class ShopAdTimeScript : public engine::Component, public ShopAdClock {
 public:
  static constexpr std::int32_t kDailyQuota = 6;

  engine::Text* countText = nullptr;
  SaveTime nowTime;        // now, taken when the shop opens
  SaveTime saveNowTime;    // when the count was last saved; the minimum until a file is read
  std::int32_t nowNum = 0; // gem adverts counted today

  // Our own wiring: the plain files and the clock (empty: the system's).
  const SaveStore* store = nullptr;
  UtcClock clock;

  void nowTimeLoad() override;
  void nowNumUpdateData() override;
  void initNowNum() override;
  void nowTimeSave() override;
  // Writes the count alone; false when it could not be written.
  bool saveCount() const;
  void nowNumUpdate();
  std::int32_t nowNumReturn() const { return nowNum; }
  void initData() { nowNum = 0; }

 private:
  void showCount(std::int32_t count);
};

// The confirm control of the gem reward page: that is when the advert counts.
class ShopRewardCheckButton : public engine::Component {
 public:
  ShopAdTimeScript* ShopAdScript = nullptr;
  engine::Sound* XAudio = nullptr;  // held, not played
  engine::GameObject* page = nullptr;  // the reward page the control sits on

  void rewardCheck();
};

class AdGemReward : public RewardedOffer {
 public:
  static constexpr std::int32_t kGems = 2;

  engine::GameObject* rewardPage = nullptr;
  Gem* gem = nullptr;
  engine::GameObject* rewardBonusFullPage = nullptr;  // today's six are used up
  engine::GameObject* adsLock = nullptr;
  ShopAdTimeScript* clock = nullptr;

  void OnAdButton() override;
  void UserChoseToWatchAd() override;
  void rewardOn() override;
  void pageOn();

 protected:
  const char* loadTag() const override { return "gemadsLoad"; }
  void onLoaded() override;
};

}  // namespace game

#pragma once
// The chick-potion offer in the shop: one potion into the inventory for an advert, once a day.
// The day's count lives in its own small plain file, written the moment a potion is given.
#include <cstdint>

#include "ads/rewarded_offer.hpp"
#include "items/shop/shop_adverts.hpp"

namespace game {

class InventoryChoice;
class ItemAdder;
class SaveStore;
class ShopAdTimeScript;

class AdChickPotion : public RewardedOffer, public ShopAdOffer {
 public:
  std::int32_t dailyAdNum = 0;               // potions taken today
  ShopAdTimeScript* AdTime = nullptr;         // the gem offer's clock: its saved time is our day
  ItemAdder* addItem = nullptr;               // the dispatcher's Additem
  InventoryChoice* inventory = nullptr;       // the 18 inventory slots
  engine::GameObject* rewardPage = nullptr;
  engine::GameObject* invenFullPage = nullptr;
  engine::GameObject* adsLock = nullptr;      // over the offer while no advert has loaded
  std::int32_t playeritem = 10;
  std::int32_t code = 10;
  engine::GameObject* Icon = nullptr;

  // Our own wiring: the offer's button (hidden once today's potion is taken), the plain files.
  engine::GameObject* offer = nullptr;
  const SaveStore* store = nullptr;

  // The offer came into view (the shop opened).
  void offerShown();
  void OnAdButton() override;
  bool checkInven() const;
  // Puts one potion in; false when the inventory refused it.
  bool addReward();
  void rewardOn() override;
  void dailyNumSave();
  void dailyNumLoad() override;

 protected:
  const char* loadTag() const override { return "potionAdLoad"; }
};

}  // namespace game

#pragma once
// The advert offers that sit on the shop panel, as the shop sees them: it refreshes their
// counters when it opens and saves the gem advert's quota clock when it closes. The advert
// folder implements these; a shop without adverts simply has none wired.
namespace game {

// The daily quota clock of the gem advert.
class ShopAdClock {
 public:
  virtual ~ShopAdClock() = default;
  virtual void nowTimeLoad() = 0;
  virtual void nowNumUpdateData() = 0;
  virtual void initNowNum() = 0;
  virtual void nowTimeSave() = 0;
};

// An advert offer button on the shop: each offer answers the calls that concern it.
class ShopAdOffer {
 public:
  virtual ~ShopAdOffer() = default;
  virtual void dailyNumLoad() {}  // the chick-potion offer reads its count for the day
  virtual void checkAds() {}      // the house-bonus offer checks whether it may show
};

}  // namespace game

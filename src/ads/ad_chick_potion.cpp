/*
 * Runs the daily potion offer from the shop's opening to the reward. Opening compares today with
 * the gem clock's saved moment and either restarts the count or hides a used offer. The button
 * checks the inventory before an advert is shown, and the reward counts only once the item has
 * gone in. The count and the reference day are stored separately, so both must be written for the
 * offer to stay used.
 */
#include "ads/ad_chick_potion.hpp"

#include "ads/ad_gem_reward.hpp"
#include "ads/utc_clock.hpp"
#include "common/page_show.hpp"
#include "engine/core/log.hpp"
#include "items/inventory_choice.hpp"
#include "items/item_adder.hpp"
#include "items/slot.hpp"
#include "save/save_file_names.hpp"
#include "save/save_load_error.hpp"
#include "save/save_store.hpp"

namespace game {

// With no AdTime the reference is the minimum moment, so the count restarts at every opening.
void AdChickPotion::offerShown() {
  const SaveTime today = AdTime != nullptr ? nowFrom(AdTime->clock) : SaveTime::nowUtc();
  const SaveTime reference = AdTime != nullptr ? AdTime->saveNowTime : SaveTime::minimum();
  if (!sameUtcDate(reference, today)) {
    dailyAdNum = 0;
    dailyNumSave();
  } else if (dailyAdNum >= 1) {
    setShown(offer, false);
  }
  if (isAdsLoad) setShown(adsLock, false);
}

void AdChickPotion::OnAdButton() {
  if (!checkInven()) {
    setShown(invenFullPage, true);
  } else if (!isAdsLoad) {
    setShown(loadingPage, true);
  } else {
    UserChoseToWatchAd();
    setShown(adsLock, false);
  }
}

// True for a slot whose itemOX is 0 or one already holding this code. Stack size is not looked at,
// so a full stack passes here and is refused later by addReward.
bool AdChickPotion::checkInven() const {
  if (inventory == nullptr) return false;
  for (const slot* box : inventory->inventorySlots())
    if (box != nullptr && box->itemOX == 0) return true;
  for (const slot* box : inventory->inventorySlots())
    if (box != nullptr && box->itemcode == code) return true;
  return false;
}

// The item is announced to the adder before Additem runs, and only a result of 1 counts as given.
bool AdChickPotion::addReward() {
  if (addItem == nullptr) return false;
  addItem->rememberIncoming(code, playeritem, Icon);
  return addItem->Additem(code, Icon, playeritem) == 1;
}

void AdChickPotion::rewardOn() {
  // A potion that did not fit (its stack is full) is not a potion given: the offer stays.
  if (!addReward()) {
    setShown(invenFullPage, true);
    return;
  }
  // From 0 this gives 1; once today is the reference day, the next offerShown finds 1 >= 1 and
  // hides the offer.
  ++dailyAdNum;
  setShown(rewardPage, true);
  playSound(goodSound);
  dailyNumSave();
  // Today becomes the reference day at once too, so the potion does not come back when the shop
  // is closed without its saving control.
  if (AdTime != nullptr) AdTime->nowTimeSave();
  setShown(offer, false);
}

void AdChickPotion::dailyNumSave() {
  if (store == nullptr) return;
  if (!store->writeSingle(savefile::dailyNum, "dailyNum", dailyAdNum))
    engine::logError("dailyNum.json could not be written");
}

void AdChickPotion::dailyNumLoad() {
  if (store == nullptr) return;
  (void)tryLoad([&] {
    // A negative count is refused, and a failed read stays inside tryLoad, leaving dailyAdNum as
    // it was.
    dailyAdNum = store->readSingleInt(savefile::dailyNum, "dailyNum",
                                      [](std::int32_t count) { return count >= 0; });
  });
}

}  // namespace game

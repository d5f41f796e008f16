/*
 * Brings the shop's price and locks up to date from the state it is wired to. ShopOpening passes
 * its three calls on to separate components and skips one that is null. The island lock compares
 * the farm's medal count with a threshold for the level, while the item locks ask their own medal;
 * both end in purButton::checkSwitchLock.
 */
#include "items/shop/shop_opening.hpp"

#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "common/island_level_view.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop_adverts.hpp"
#include "progress/medal/medal.hpp"

namespace game {

void shopIslandprice::pricedef() {
  if (islandprice != nullptr) {
    // Prices are indexed from 0, so level 2 shows islandupprice(1).
    const std::int32_t level = islandprice->nowlevel();
    // At the top level the line keeps whatever it said.
    if (level >= 1 && level <= 4 && price != nullptr)
      price->setText(fmt::format("{}", islandprice->islandupprice(level - 1)));
  }
  if (shopAdReward != nullptr) {
    shopAdReward->nowTimeLoad();
    shopAdReward->nowNumUpdateData();
    shopAdReward->initNowNum();
  }
  if (adChick != nullptr) adChick->dailyNumLoad();
}

void shopIslandLock::shopIslandLockCheck() {
  if (getLevel == nullptr || islandUpgrade == nullptr || farm == nullptr) return;
  const std::int32_t level = getLevel->nowlevel();
  // The range test also guards the table index: level 3 reads kMedalsNeeded[2], so 11 medals are
  // enough, and level 5 would read past the four values.
  if (level < 1 || level >= kTopLevel) return;
  if (farm->medalcount >= kMedalsNeeded[static_cast<std::size_t>(level - 1)])
    islandUpgrade->checkSwitchLock();
}

void ItemLock::checkSwitchLock() {
  // Earning the medal is not enough: its reward must have been claimed.
  if (medal == nullptr || !medal->istrue || !medal->rewardcheck) return;
  if (auto* entry = gameObject().getComponent<purButton>()) entry->checkSwitchLock();
}

void ItemLockCheck::checkList(engine::GameObject* list) {
  if (list == nullptr) return;
  for (engine::GameObject* entry : list->children()) {
    auto* lock = entry->getComponent<ItemLock>();
    // Entries without an ItemLock are left as they are.
    if (lock == nullptr) continue;
    item = lock;
    engine::log(entry->name());
    lock->checkSwitchLock();
  }
}

void ItemLockCheck::checkItemLock() {
  // The first list holds no medal-locked entry; only these two are looked at.
  checkList(shop2);
  checkList(shop3);
}

void ShopOpening::pricedef() {
  if (islandPrice != nullptr) islandPrice->pricedef();
}

void ShopOpening::shopIslandLockCheck() {
  if (islandLock != nullptr) islandLock->shopIslandLockCheck();
}

void ShopOpening::checkItemLock() {
  if (lockCheck != nullptr) lockCheck->checkItemLock();
}

}  // namespace game

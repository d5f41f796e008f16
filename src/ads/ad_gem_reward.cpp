#include "ads/ad_gem_reward.hpp"

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "ducks/gem.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "save/save_file_names.hpp"
#include "save/save_load_error.hpp"
#include "save/save_store.hpp"

namespace game {

void ShopAdTimeScript::showCount(std::int32_t count) {
  if (countText != nullptr) countText->setText(fmt::format("{0}/{1}", count, kDailyQuota));
}

void ShopAdTimeScript::nowTimeLoad() {
  if (store == nullptr) return;
  // The first file that does not read ends the load; what was read before it stays.
  (void)tryLoad([&] {
    nowNum = store->readSingleInt(savefile::adNowNum, "adNowNum",
                                  [](std::int32_t count) { return count >= 0; });
    saveNowTime = SaveTime::fromSeconds(store->readSingleTimestampSeconds(savefile::J_Adsavetime, "J_Adsavetime"));
  });
}

void ShopAdTimeScript::nowNumUpdateData() { showCount(nowNum); }

void ShopAdTimeScript::initNowNum() {
  nowTime = nowFrom(clock);
  if (sameUtcDate(nowTime, saveNowTime)) return;
  nowNum = 0;
  showCount(0);
  // The count is kept at once; the moment stays, because it is also the potion offer's
  // reference day, which this same opening is about to compare with today.
  saveCount();
}

bool ShopAdTimeScript::saveCount() const {
  if (store == nullptr) return false;
  if (store->writeSingle(savefile::adNowNum, "adNowNum", nowNum)) return true;
  engine::logError("adNowNum.json could not be written");
  return false;
}

void ShopAdTimeScript::nowTimeSave() {
  if (!saveCount()) return;
  saveNowTime = nowFrom(clock);
  if (!store->writeSingle(savefile::J_Adsavetime, "J_Adsavetime", saveNowTime))
    engine::logError("J_Adsavetime.json could not be written");
}

void ShopAdTimeScript::nowNumUpdate() {
  ++nowNum;
  showCount(nowNum);
  // Kept at once, with today as its day: a count that lived only until the shop's saving close
  // would be forgotten at the next opening.
  nowTimeSave();
}

void ShopRewardCheckButton::rewardCheck() {
  if (ShopAdScript != nullptr) ShopAdScript->nowNumUpdate();
  setShown(page, false);
}

void AdGemReward::OnAdButton() {
  if (!isAdsLoad) setShown(loadingPage, true);
  else UserChoseToWatchAd();
}

void AdGemReward::UserChoseToWatchAd() {
  if (clock != nullptr && clock->nowNum > ShopAdTimeScript::kDailyQuota - 1) {
    setShown(rewardBonusFullPage, true);
    return;
  }
  RewardedOffer::UserChoseToWatchAd();
}

void AdGemReward::rewardOn() {
  if (gem != nullptr) gem->add(kGems);
  pageOn();
  playSound(goodSound);
}

void AdGemReward::pageOn() {
  if (rewardPage == nullptr) return;
  rewardPage->setActive(true);
  engine::popIn(*rewardPage);
}

void AdGemReward::onLoaded() { setShown(adsLock, false); }

}  // namespace game

/*
 * Takes a rewarded advert through load, show and close, and grants the reward from update() rather
 * than inside a callback. Earning sets rewardComplete and closing sets endVideo; the next update()
 * reads both and schedules rewardOn(). Closing also starts the next advert loading, before the
 * reward of the last one is granted.
 */
#include "ads/rewarded_offer.hpp"

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "engine/core/log.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

RewardedAdEvents RewardedOffer::events(bool full) {
  RewardedAdEvents subscribed;
  subscribed.loaded = [this] { HandleRewardedAdLoaded(); };
  subscribed.earned = [this](double amount, const std::string& type) { HandleUserEarnedReward(amount, type); };
  subscribed.closed = [this] { HandleRewardedAdClosed(); };
  // The reload after a showing passes false and leaves these three empty. Their handlers only
  // write log lines, so the reward flow is the same either way.
  if (full) {
    subscribed.failedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    subscribed.opening = [this] { HandleRewardedAdOpening(); };
    subscribed.failedToShow = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
  }
  return subscribed;
}

void RewardedOffer::startAdvert(bool full) {
  // With no service rewardedAd stays null, and UserChoseToWatchAd() then answers with the loading
  // page.
  if (service == nullptr) return;
  // The old advert is dropped only after the new one exists: its events are silenced with it.
  std::unique_ptr<RewardedAd> fresh = service->create(unitId, events(full));
  // Stored before loading starts, so a callback that fires during LoadAd() already finds the new
  // advert in rewardedAd.
  rewardedAd = std::move(fresh);
  rewardedAd->LoadAd();
}

void RewardedOffer::adsLoad() { startAdvert(true); }

void RewardedOffer::CreateAndLoadRewardedAd() { startAdvert(false); }

void RewardedOffer::UserChoseToWatchAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    // Whatever an earlier advert left behind belongs to it, not to this one.
    rewardComplete = false;
    endVideo = false;
    rewardedAd->Show();
  } else {
    setShown(loadingPage, true);
  }
}

void RewardedOffer::HandleRewardedAdLoaded() {
  isAdsLoad = true;
  engine::log(loadTag());
  engine::log("HandleRewardedAdLoaded event received");
  onLoaded();
}

void RewardedOffer::HandleRewardedAdFailedToLoad(const std::string& message) {
  engine::log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardedOffer::HandleRewardedAdOpening() { engine::log("HandleRewardedAdOpening event received"); }

void RewardedOffer::HandleRewardedAdFailedToShow(const std::string& message) {
  engine::log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void RewardedOffer::HandleUserEarnedReward(double amount, const std::string& type) {
  engine::log(fmt::format("HandleRewardedAdRewarded event received for {} {}", amount, type));
  // update() reads this once the close is recorded, so it relies on earned arriving before closed.
  rewardComplete = true;
}

void RewardedOffer::HandleRewardedAdClosed() {
  CreateAndLoadRewardedAd();
  endVideo = true;
}

void RewardedOffer::update(float) {
  if (!endVideo) return;
  // Clearing both flags in one pass limits each close to one reward: the next frame finds endVideo
  // false and returns.
  endVideo = false;
  // Closed before the reward was earned: nothing is granted and nothing is counted.
  if (rewardComplete) engine::invoke(*this, kRewardDelay, &RewardedOffer::rewardOn);
  rewardComplete = false;
}

}  // namespace game

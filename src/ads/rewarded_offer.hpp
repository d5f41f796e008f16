#pragma once
// What the three advert offers share: one rewarded advert each, loaded at start and made anew
// after every showing, and the rule that the service's events only record what happened. The
// reward itself is granted from the frame routine, 0.1 s after the advert has closed, and only
// when the viewer earned it.
#include <memory>
#include <string>

#include "ads/rewarded_ad_service.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class RewardedOffer : public engine::Component {
 public:
  static constexpr float kRewardDelay = 0.1f;

  std::unique_ptr<RewardedAd> rewardedAd;
  engine::GameObject* loadingPage = nullptr;  // the advert is still loading
  engine::Sound* goodSound = nullptr;
  bool isAdsLoad = false;       // an advert has loaded at least once; never cleared
  bool endVideo = false;        // the advert closed; set by the event, cleared by the frame
  bool rewardComplete = false;  // the viewer earned the reward; set by the event

  // Our own wiring: where adverts come from, and which unit this offer shows.
  RewardedAdService* service = nullptr;
  std::string unitId;

  // Creates the advert with every event subscribed and loads it.
  void adsLoad();
  // After a showing: a fresh advert, loading at once (loaded, earned and closed only).
  void CreateAndLoadRewardedAd();
  // Shows the advert when it is ready, else the loading page.
  virtual void UserChoseToWatchAd();
  virtual void OnAdButton() = 0;
  // Grants the reward; run from the frame routine after the close.
  virtual void rewardOn() = 0;

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(double amount, const std::string& type);
  void HandleRewardedAdClosed();

  void update(float dt) override;

 protected:
  // The offer's own log line when an advert has loaded ("potionAdLoad", ...).
  virtual const char* loadTag() const = 0;
  // What the offer's display does when an advert has loaded.
  virtual void onLoaded() {}

 private:
  RewardedAdEvents events(bool full);
  void startAdvert(bool full);
};

// On an offer's button: tells its offer each time the button comes into view (the shop or the
// house panel opening), which is when the offer decides what it shows.
class OfferShown : public engine::Component {
 public:
  std::function<void()> shown;
  void onEnable() override {
    if (shown) shown();
  }
};

}  // namespace game

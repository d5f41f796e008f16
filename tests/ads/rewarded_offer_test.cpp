// The offers' advert life cycle against a scripted advert service, which sends exactly the events
// a test asks for: rewards come only from the frame routine after a close, only when earned, and
// never from what an earlier advert left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_gem_reward.hpp"
#include "ads/rewarded_ad_service.hpp"
#include "ducks/gem.hpp"
#include "engine/engine.hpp"
#include "support/engine_fixture.hpp"

namespace {

class ScriptedAds : public game::RewardedAdService {
 public:
  struct Advert : game::RewardedAd {
    explicit Advert(game::RewardedAdEvents e) : events(std::move(e)) {}
    void LoadAd() override { ++loads; }
    bool IsLoaded() const override { return ready; }
    void Show() override { ++shows; }
    game::RewardedAdEvents events;
    bool ready = false;
    int loads = 0, shows = 0;
  };

  std::unique_ptr<game::RewardedAd> create(const std::string& unit, game::RewardedAdEvents events) override {
    units.push_back(unit);
    auto advert = std::make_unique<Advert>(std::move(events));
    latest = advert.get();
    return advert;
  }
  Advert* latest = nullptr;
  std::vector<std::string> units;
};

class OfferLifeCycle : public testsupport::EngineFixture {
 protected:
  OfferLifeCycle() {
    engine::setLogEcho(false);
    makeScene();
    engine::GameObject& holder = scene().createObject("gemOffer");
    gems_ = &holder.addComponent<game::Gem>();
    offer_ = &holder.addComponent<game::AdGemReward>();
    offer_->service = &ads_;
    offer_->unitId = "unit-gem";
    offer_->gem = gems_;
    offer_->adsLoad();
  }

  // The current advert loads and the player presses the offer.
  ScriptedAds::Advert& loadAndPress() {
    ScriptedAds::Advert& advert = *ads_.latest;
    advert.ready = true;
    advert.events.loaded();
    offer_->OnAdButton();
    return advert;
  }

  ScriptedAds ads_;
  game::Gem* gems_ = nullptr;
  game::AdGemReward* offer_ = nullptr;
};

TEST_F(OfferLifeCycle, TheRewardComesATenthOfASecondAfterTheCloseNotInTheCallback) {
  ScriptedAds::Advert& advert = loadAndPress();
  EXPECT_EQ(advert.shows, 1);
  advert.events.earned(1, "reward");
  EXPECT_EQ(gems_->gemnum, 0);
  advert.events.closed();
  EXPECT_EQ(gems_->gemnum, 0);  // the events only record
  frame(0.05f);
  EXPECT_EQ(gems_->gemnum, 0);
  advance(0.12f, 0.02f);
  EXPECT_EQ(gems_->gemnum, 2);
  // The close made a fresh advert for the same unit and started its load.
  ASSERT_EQ(ads_.units.size(), 2u);
  EXPECT_EQ(ads_.units[1], "unit-gem");
  EXPECT_EQ(ads_.latest->loads, 1);
  EXPECT_FALSE(ads_.latest->events.failedToLoad);  // the remade advert hears loaded, earned, closed
  EXPECT_TRUE(ads_.latest->events.earned);
}

TEST_F(OfferLifeCycle, ClosedWithoutTheRewardGivesNothing) {
  ScriptedAds::Advert& advert = loadAndPress();
  advert.events.closed();
  advance(0.5f, 0.02f);
  EXPECT_EQ(gems_->gemnum, 0);
}

TEST_F(OfferLifeCycle, ANewAdvertClearsARewardTheLastOneLeftPending) {
  // An advert that said "earned" and never closed …
  ScriptedAds::Advert& first = loadAndPress();
  first.events.earned(1, "reward");
  // … is followed by another, which the player leaves early.
  ScriptedAds::Advert& again = *ads_.latest;
  again.ready = true;
  offer_->UserChoseToWatchAd();
  EXPECT_EQ(again.shows, 2);
  again.events.closed();
  advance(0.5f, 0.02f);
  EXPECT_EQ(gems_->gemnum, 0);
}

TEST_F(OfferLifeCycle, AnAdvertNotReadyShowsTheLoadingPage) {
  engine::GameObject& loading = scene().createObject("loading");
  loading.setActive(false);
  offer_->loadingPage = &loading;
  offer_->OnAdButton();  // nothing has loaded yet
  EXPECT_TRUE(loading.activeSelf());
  loading.setActive(false);
  ads_.latest->events.loaded();
  ads_.latest->ready = false;  // loaded once, but this advert is not ready now
  offer_->OnAdButton();
  EXPECT_TRUE(loading.activeSelf());
  EXPECT_EQ(ads_.latest->shows, 0);
}

}  // namespace

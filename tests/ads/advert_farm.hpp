#pragma once
// The real farm scene for advert tests: built as the game builds it, with this build's update
// notice taken as seen and the inventory put away, a clock the test sets, and helpers to open the
// offers, the house panel, and to sit through or cut short the advert on screen.
#include <memory>
#include <string>

#include "ads/ad_chick_potion.hpp"
#include "ads/ad_gem_reward.hpp"
#include "ads/ad_house_bonus.hpp"
#include "ads/ad_settings.hpp"
#include "ads/built_in_ad_service.hpp"
#include "engine/engine.hpp"
#include "save/save_time.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "support/engine_fixture.hpp"

namespace adstest {

// 2026-03-05T12:00:00Z plus whole days and seconds.
game::SaveTime moment(int year, int month, int day, int hour = 12, int minute = 0);

class AdvertFarm : public testsupport::EngineFixture {
 protected:
  AdvertFarm();

  // Builds the farm; `beforeStart` runs after the build and before the first frame (the house
  // offer decides at the first frame whether it is open).
  void buildFarm(game::AdFailure failure = game::AdFailure::none,
                 const std::function<void()>& beforeStart = {});
  void restartFarm(game::AdFailure failure = game::AdFailure::none,
                   const std::function<void()>& beforeStart = {});

  game::FarmScene& farm() { return *farm_; }
  engine::GameObject& named(const std::string& name) const;
  bool shown(const std::string& name) const;
  game::AdChickPotion& potion() const;
  game::AdGemReward& gemOffer() const;
  game::ShopAdTimeScript& quota() const;
  game::AdHouseBonus& houseBonus() const;
  game::house& coinHouse() const;
  game::BuiltInAdService& service() const;
  int coins() const;
  int gems() const;
  // Units of `code` in the inventory's slots.
  int unitsOf(int code) const;

  // Where the offers stand, opened as the player opens them: the shop building tapped on the
  // field, then the offers' page on the shop; closed again through the shop's saving close.
  void openShop();
  void openOffers();
  void closeOffers();
  void openHousePanel();
  void press(const std::string& name);
  // Sits through the countdown, then presses the close control and lets the reward arrive.
  void watchToTheEnd();
  // The back key during the countdown.
  void leaveEarly();

  // The whole text of a plain counter file ("" when missing).
  std::string fileText(const std::string& name) const;
  void writeFile(const std::string& name, const std::string& text) const;

  game::SaveTime now = moment(2026, 3, 5);
  std::string provider = game::AdSettings::kBuiltInProvider;  // the provider the next build uses

 private:
  std::shared_ptr<game::GameContent> content_;
  game::FarmScene* farm_ = nullptr;
};

}  // namespace adstest

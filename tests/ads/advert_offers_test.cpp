// The three advert offers in the real farm scene, watched through our own advert service: the
// house bonus table, the potion once a day, the gem quota with its clock, failing adverts, and
// the plain counter files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/advert_farm.hpp"
#include "ducks/house.hpp"
#include "engine/ui/graphic.hpp"
#include "touch/ray_camera.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"

namespace adstest {
namespace {

// Catalogue code of the potion the advert gives. fillInventory leaves it out, so unitsOf(kPotion)
// counts only what an advert put in the bag.
constexpr int kPotion = 10;

std::string textOf(const engine::GameObject& holder, const std::string& child) {
  const engine::GameObject* found = holder.findChild(child);
  return found != nullptr ? found->getComponent<engine::Text>()->text() : "<none>";
}

// ---- House bonus ----------------------------------------------------------------------------

struct BonusCase {
  // House level to set, coins to put in it, and whether the offer must then be open.
  int level;
  double coin;
  bool offered;
};

class HouseBonusThresholds : public AdvertFarm, public ::testing::WithParamInterface<BonusCase> {};

// The case is set up in the callback given to buildFarm, and the coins go in after housetext(), so
// the amount under test is the last thing written. isAds is already decided when buildFarm
// returns; the button in the panel is looked at only after 1.2 seconds, when the advert has
// loaded.
TEST_P(HouseBonusThresholds, TheOfferOpensFromTheLevelsThresholdOnly) {
  const BonusCase& c = GetParam();
  buildFarm(game::AdFailure::none, [&] {
    coinHouse().nowlevel = c.level;
    coinHouse().housetext();
    coinHouse().coin = c.coin;
  });
  EXPECT_EQ(houseBonus().isAds, c.offered);
  advance(1.2f);
  openHousePanel();
  EXPECT_EQ(shown("adHouseBonus"), c.offered);
}

// Levels 0 to 5 come in pairs, just below the threshold and exactly on it, so the comparison
// includes the threshold: 800 opens the offer at level 0 and 799.9 does not, which also rules out
// rounding up. Levels 6 and 7 have no offer even at 25000 and 30000 coins.
INSTANTIATE_TEST_SUITE_P(
    Table, HouseBonusThresholds,
    ::testing::Values(BonusCase{0, 799.9, false}, BonusCase{0, 800, true}, BonusCase{1, 1599, false},
                      BonusCase{1, 1600, true}, BonusCase{2, 2999, false}, BonusCase{2, 3000, true},
                      BonusCase{3, 4999, false}, BonusCase{3, 5000, true}, BonusCase{4, 7499, false},
                      BonusCase{4, 7500, true}, BonusCase{5, 11999, false}, BonusCase{5, 12000, true},
                      BonusCase{6, 25000, false}, BonusCase{7, 30000, false}));

// The scripted random value 2.0 fixes the draw: 1000 coins times 2.0 gives the 2000 on the amount
// line, and the percent line shows the gain over the house's own coins, +100%. The script has to
// be in place inside the callback, because the bonus is drawn while the farm is built.
TEST_F(AdvertFarm, HouseBonusOfTwiceAThousandPaysTwoThousandAndEmptiesTheHouse) {
  buildFarm(game::AdFailure::none, [&] {
    coinHouse().coin = 1000;
    scene().random().useScript({}, {2.0f});
  });
  const int before = coins();
  openHousePanel();
  // Before the advert has loaded the amount line says so.
  EXPECT_EQ(textOf(named("adHouseBonus"), "coinText"), "광고 로딩중");
  advance(1.2f);
  EXPECT_EQ(textOf(named("adHouseBonus"), "coinText"), "2000");
  EXPECT_EQ(textOf(named("adHouseBonus"), "percentText"), "+100%");
  EXPECT_FALSE(shown("loadingIcon"));

  press("adHouseBonus");
  ASSERT_TRUE(service().showing());
  // The payout is the amount drawn before the advert. Were it worked out again at the reward, 1500
  // times 2.0 would pay 3000 and the check below would fail.
  coinHouse().coin = 1500;  // the house keeps filling while the advert plays
  watchToTheEnd();

  EXPECT_EQ(coins(), before + 2000);
  // Emptied; the ducks have paid in a few hundredths since.
  EXPECT_LT(coinHouse().coin, 1.0);
  EXPECT_LT(coinHouse().coinSlider->value(), 1.0f);
  EXPECT_TRUE(shown("houseBonusPage"));
  EXPECT_EQ(textOf(named("houseBonusPage"), "amount"), "x2000");
  // Emptying the house also closes the offer, both on the panel and in isAds, so the same coins
  // cannot be doubled twice.
  EXPECT_FALSE(shown("adHouseBonus"));
  EXPECT_FALSE(houseBonus().isAds);
  EXPECT_EQ(soundsPlayed().back(), "reward");
}

// The draw uses the capped amount: 1000 times 2.0 is 2000, where the raw 5000 would have given
// 10000.
TEST_F(AdvertFarm, HouseBonusIsDrawnOnTheCoinsTheHouseCanPayNotOnAnOverflow) {
  buildFarm(game::AdFailure::none, [&] {
    coinHouse().coin = 5000;  // a long absence: far above the cap of 1000
    scene().random().useScript({}, {2.0f});
  });
  EXPECT_TRUE(houseBonus().isAds);
  EXPECT_EQ(houseBonus().adsBonusCoin, 2000);
}

// No random script is needed, since nothing may be paid whatever was drawn. The half second after
// leaving gives a reward still waiting in the frame routine time to appear, and the house must
// keep its coins because only a paid bonus empties it.
TEST_F(AdvertFarm, HouseBonusClosedBeforeTheRewardGivesNothingAndStaysOpen) {
  buildFarm(game::AdFailure::none, [&] { coinHouse().coin = 1000; });
  const int before = coins();
  advance(1.2f);
  openHousePanel();
  press("adHouseBonus");
  leaveEarly();
  advance(0.5f);
  EXPECT_EQ(coins(), before);
  EXPECT_GT(coinHouse().coin, 0.0);
  EXPECT_FALSE(shown("houseBonusPage"));
  EXPECT_TRUE(shown("adHouseBonus"));
  EXPECT_TRUE(houseBonus().isAds);
}

// ---- Chick potion -----------------------------------------------------------------------------

TEST_F(AdvertFarm, PotionAdvertPutsOnePotionInTheInventoryAndKeepsTheDaysCount) {
  buildFarm();
  advance(1.2f);
  openOffers();
  ASSERT_TRUE(shown("adChickPotion"));
  // The lock over the offer has to be gone once the advert has loaded; a failed load leaves it on.
  EXPECT_FALSE(shown("adChickPotion/adsLock"));
  press("adChickPotion");
  ASSERT_TRUE(service().showing());
  watchToTheEnd();

  EXPECT_EQ(unitsOf(kPotion), 1);
  EXPECT_TRUE(shown("potionRewardPage"));
  EXPECT_FALSE(shown("adChickPotion"));
  // The count is checked in memory and on disk, because the two are read at different times: the
  // page uses the field, a restarted farm the file.
  EXPECT_EQ(potion().dailyAdNum, 1);
  EXPECT_EQ(fileText("/dailyNum.json"), R"({"dailyNum":1})");
}

// The clock is the fixture's now, which must be moved before restartFarm so that the new farm
// opens at that time. 22:00 on the same date keeps the potion hidden, while 00:01 on the next
// date, two hours and a minute later, brings it back: the date decides, not the hours passed. The
// reset to 0 must reach the file as well.
TEST_F(AdvertFarm, PotionTakenTodayStaysHiddenAfterARestartAndReturnsTheNextDay) {
  buildFarm();
  advance(1.2f);
  openOffers();
  press("adChickPotion");
  watchToTheEnd();
  press("potionRewardOk");
  closeOffers();  // the saving close keeps today as the reference day

  now = moment(2026, 3, 5, 22);
  restartFarm();
  openOffers();
  EXPECT_FALSE(shown("adChickPotion"));
  closeOffers();

  now = moment(2026, 3, 6, 0, 1);
  restartFarm();
  openOffers();
  EXPECT_TRUE(shown("adChickPotion"));
  EXPECT_EQ(potion().dailyAdNum, 0);
  EXPECT_EQ(fileText("/dailyNum.json"), R"({"dailyNum":0})");
  closeOffers();
  openOffers();  // still offered on a second visit that day
  EXPECT_TRUE(shown("adChickPotion"));
}

TEST_F(AdvertFarm, PotionCountIsKeptWithoutTheSavingClose) {
  buildFarm();
  advance(1.2f);
  openOffers();
  press("adChickPotion");
  watchToTheEnd();
  // The app is closed without leaving the page: the count was written with the potion, and
  // today with it, so the potion does not come back later the same day.
  EXPECT_EQ(fileText("/dailyNum.json"), R"({"dailyNum":1})");
  // Still the same date, so the count of 1 read from the file has to hide the offer.
  now = moment(2026, 3, 5, 18);
  restartFarm();
  openOffers();
  EXPECT_FALSE(shown("adChickPotion"));
}

// Fills every free inventory slot with other kinds, as a full bag would be.
void fillInventory(game::FarmScene& farm) {
  // Adds one of each kind from code 1 to 40 through the ray camera's Additem, pointing its target
  // at the icon before each call. Codes without a catalogue entry or icon are skipped. The result
  // is dropped because the loop does not stop at a full bag; it just tries the remaining codes.
  auto* dispatcher = farm.camera->gameObject().getComponent<game::rayCamera>();
  for (int code = 1; code <= 40; ++code) {
    if (code == kPotion) continue;
    engine::GameObject* entry = game::catalogueEntryOf(*farm.itemdatalist, code);
    engine::GameObject* icon = entry != nullptr ? game::catalogueIconOf(*entry) : nullptr;
    if (icon == nullptr) continue;
    dispatcher->target.reset(icon);
    (void)dispatcher->Additem(code, icon, icon->getComponent<game::item>()->Playeritem);
  }
}

// The bag is checked when the offer is pressed, before the advert starts, so the player does not
// watch one for a potion that has no room.
TEST_F(AdvertFarm, PotionWithAFullInventoryShowsTheFullPageAndNoAdvert) {
  buildFarm();
  fillInventory(farm());
  advance(1.2f);
  openOffers();
  press("adChickPotion");
  EXPECT_TRUE(shown("adInvenFullPage"));
  EXPECT_FALSE(service().showing());
}

// The room found at the press may be gone by the reward, so adding the potion can still fail. The
// day's count must then stay 0 and the offer visible, or the player would lose the day's potion
// without getting it. The file is only required not to hold a count of 1.
TEST_F(AdvertFarm, PotionTheInventoryRefusesAtRewardTimeIsNotCountedAsGiven) {
  buildFarm();
  advance(1.2f);
  openOffers();
  press("adChickPotion");
  ASSERT_TRUE(service().showing());
  fillInventory(farm());  // the bag fills up while the advert plays
  watchToTheEnd();
  EXPECT_EQ(unitsOf(kPotion), 0);
  EXPECT_TRUE(shown("adInvenFullPage"));
  EXPECT_FALSE(shown("potionRewardPage"));
  EXPECT_EQ(potion().dailyAdNum, 0);
  EXPECT_TRUE(shown("adChickPotion"));
  EXPECT_NE(fileText("/dailyNum.json"), R"({"dailyNum":1})");
}

// ---- Gems and the quota clock -------------------------------------------------------------------

TEST_F(AdvertFarm, GemAdvertGivesTwoGemsAndCountsWhenTheRewardIsConfirmed) {
  // Payment and counting are separate steps: the two gems arrive with the reward, the count moves
  // from 0/6 to 1/6 only when gemRewardOk is pressed.
  buildFarm();
  const int before = gems();
  advance(1.2f);
  openOffers();
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "0/6");
  press("adGemReward");
  watchToTheEnd();
  EXPECT_EQ(gems(), before + 2);
  EXPECT_TRUE(shown("gemRewardPage"));
  EXPECT_EQ(quota().nowNum, 0);  // not yet: the player has not confirmed

  press("gemRewardOk");
  EXPECT_FALSE(shown("gemRewardPage"));
  EXPECT_EQ(quota().nowNum, 1);
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "1/6");
  // Kept at once, with the moment, so a later opening reads the same count.
  EXPECT_EQ(fileText("/adNowNum.json"), R"({"adNowNum":1})");
  // The saved moment is still exactly 12:00:00 although the farm has run for more than a second,
  // because advance moves frames and not the fixture's now.
  const nlohmann::json saved = nlohmann::json::parse(fileText("/J_Adsavetime.json"));
  EXPECT_EQ(saved.at("J_Adsavetime").get<std::string>(), "2026-03-05T12:00:00Z");
}

TEST_F(AdvertFarm, GemClosedBeforeTheRewardGivesAndCountsNothingAndTheNextAdvertLoads) {
  buildFarm();
  const int before = gems();
  advance(1.2f);
  openOffers();
  press("adGemReward");
  leaveEarly();
  // A reward is paid about a tenth of a second after the close, so half a second would show one
  // that was given by mistake.
  advance(0.5f);
  EXPECT_EQ(gems(), before);
  EXPECT_FALSE(shown("gemRewardPage"));
  EXPECT_EQ(quota().nowNum, 0);
  // The next advert was made at the close and is ready a second later.
  advance(1.0f);
  press("adGemReward");
  EXPECT_TRUE(service().showing());
}

struct QuotaCase {
  // The saved count the page starts from, and whether pressing the offer then plays an advert.
  int saved;
  bool advertShown;
};

class GemQuota : public AdvertFarm, public ::testing::WithParamInterface<QuotaCase> {};

// The saved moment lies on the same date as the fixture's clock, so opening the page keeps the
// count instead of starting a new day. The two last checks are opposites: with 5 an advert plays
// and no page shows, with 6 the page shows and no advert plays.
TEST_P(GemQuota, FiveStillShowsAnAdvertSixShowsTheUsedUpPage) {
  writeFile("/adNowNum.json", "{\"adNowNum\":" + std::to_string(GetParam().saved) + "}");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"2026-03-05T08:00:00Z"})");
  buildFarm();
  advance(1.2f);
  openOffers();
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), std::to_string(GetParam().saved) + "/6");
  press("adGemReward");
  EXPECT_EQ(service().showing(), GetParam().advertShown);
  EXPECT_EQ(shown("gemQuotaFullPage"), !GetParam().advertShown);
}

INSTANTIATE_TEST_SUITE_P(Limit, GemQuota, ::testing::Values(QuotaCase{5, true}, QuotaCase{6, false}));

// Starts one short of the limit, so a single confirmed reward takes 5 to 6.
TEST_F(AdvertFarm, ConfirmingTheSixthRewardUsesUpTheDay) {
  writeFile("/adNowNum.json", R"({"adNowNum":5})");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"2026-03-05T08:00:00Z"})");
  buildFarm();
  advance(1.2f);
  openOffers();
  press("adGemReward");
  watchToTheEnd();
  press("gemRewardOk");
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "6/6");
  // Lets the next advert load first. Without this wait the press could be refused because no
  // advert is ready, and the test would say nothing about the quota.
  advance(1.2f);
  press("adGemReward");
  EXPECT_TRUE(shown("gemQuotaFullPage"));
  EXPECT_FALSE(service().showing());
}

struct DayCase {
  // The moment as written in the file, the time at which the farm is opened, and the count line
  // expected then.
  const char* saved;
  game::SaveTime opened;
  std::string line;
};

class QuotaDay : public AdvertFarm, public ::testing::WithParamInterface<DayCase> {};

// Starts from a used-up count of 6, so "0/6" can only come from a reset and "6/6" means the count
// was kept. No time is advanced, as the line does not depend on a loaded advert.
TEST_P(QuotaDay, ANewUtcDateStartsANewCount) {
  writeFile("/adNowNum.json", R"({"adNowNum":6})");
  writeFile("/J_Adsavetime.json", std::string(R"({"J_Adsavetime":")") + GetParam().saved + "\"}");
  now = GetParam().opened;
  buildFarm();
  openOffers();
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), GetParam().line);
}

// The rows set calendar date against time passed: about two minutes across midnight reset the
// count, while nearly 24 hours inside one date do not. The month row would fail if only day
// numbers were compared.
INSTANTIATE_TEST_SUITE_P(
    Dates, QuotaDay,
    ::testing::Values(
        // The next day.
        DayCase{"2026-03-05T10:00:00Z", moment(2026, 3, 6, 10), "0/6"},
        // A minute either side of midnight UTC.
        DayCase{"2026-03-05T23:59:00.1234567Z", moment(2026, 3, 6, 0, 1), "0/6"},
        // The same day number a month later is another day.
        DayCase{"2026-03-05T10:00:00Z", moment(2026, 4, 5, 10), "0/6"},
        // Later the same day: the count stands.
        DayCase{"2026-03-05T00:00:01Z", moment(2026, 3, 5, 23, 59), "6/6"}));

// The count goes from 6 to 0 on opening and to 1 on the confirmation. Had the reset stayed in
// memory only, or the old moment stayed in the file, the restarted farm would not read 1/6.
TEST_F(AdvertFarm, ANewDayResetIsKeptSoTheOldCountDoesNotComeBack) {
  writeFile("/adNowNum.json", R"({"adNowNum":6})");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"2026-03-04T10:00:00Z"})");
  buildFarm();
  advance(1.2f);
  openOffers();
  press("adGemReward");
  watchToTheEnd();
  press("gemRewardOk");
  // Left without the saving close; the next visit reads the new day's count.
  restartFarm();
  openOffers();
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "1/6");
}

// ---- Damaged and missing files ----------------------------------------------------------------

TEST_F(AdvertFarm, FirstRunOnTheFirstOfAMonthCountsFromZero) {
  // No counter file is written beforehand, so there is no saved moment to compare the date with
  // and the count must still come out as 0.
  now = moment(2026, 3, 1, 9);
  buildFarm();
  openOffers();
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "0/6");
  EXPECT_EQ(quota().nowNum, 0);
}

TEST_F(AdvertFarm, DamagedCounterFilesAreIgnored) {
  // One file is cut off in the middle and the other is no JSON at all; reading either must leave
  // the game running with its defaults.
  writeFile("/dailyNum.json", "{\"dailyNum\":");
  writeFile("/adNowNum.json", "not json at all");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"2026-03-05T08:00:00Z"})");
  buildFarm();
  // Puts the count at a known 0, so the check at the end shows that opening the page did not
  // change it.
  potion().dailyAdNum = 0;
  openOffers();
  // The count file did not read, so the load stopped before the moment: the count stays 0 and
  // the reference day at the minimum, which is not today.
  EXPECT_EQ(quota().nowNum, 0);
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "0/6");
  EXPECT_TRUE(shown("adChickPotion"));
  EXPECT_EQ(potion().dailyAdNum, 0);
}

TEST_F(AdvertFarm, ADamagedMomentKeepsTheCountReadBeforeIt) {
  writeFile("/adNowNum.json", R"({"adNowNum":3})");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"yesterday"})");
  buildFarm();
  // Calls the load directly instead of opening the page. Opening would compare the minimum moment
  // with today, take it for a new day and wipe the 3 this test wants to see.
  quota().nowTimeLoad();
  EXPECT_EQ(quota().nowNum, 3);
  EXPECT_EQ(quota().saveNowTime, game::SaveTime::minimum());
}

// The moment is from the same date, so both counts stand: 1 hides the potion and 2 shows as 2/6.
TEST_F(AdvertFarm, APotionCountFileIsReadAsThePlainJsonText) {
  writeFile("/dailyNum.json", R"({"dailyNum":1})");
  writeFile("/J_Adsavetime.json", R"({"J_Adsavetime":"2026-03-05T08:00:00Z"})");
  writeFile("/adNowNum.json", R"({"adNowNum":2})");
  buildFarm();
  openOffers();
  EXPECT_EQ(potion().dailyAdNum, 1);
  EXPECT_FALSE(shown("adChickPotion"));
  EXPECT_EQ(textOf(named("adGemReward"), "countText"), "2/6");
}

// ---- Failing adverts ----------------------------------------------------------------------------

TEST_F(AdvertFarm, AFailingLoadShowsTheLoadingNoticeOnEveryOffer) {
  // The 1000 coins open the house offer, so the third button is on the panel too and can be
  // pressed without a loaded advert.
  buildFarm(game::AdFailure::load, [&] { coinHouse().coin = 1000; });
  advance(1.5f);
  EXPECT_TRUE(logged(std::string("HandleRewardedAdFailedToLoad event received with message: ") +
                     game::BuiltInAdService::kLoadFailure));
  openOffers();
  EXPECT_TRUE(shown("adGemReward/adsLock"));
  press("adGemReward");
  EXPECT_TRUE(shown("adLoadingPage"));
  // The notice is closed between presses, so the next check sees it opened anew and not left over
  // from the offer before.
  press("adLoadingOk");
  press("adChickPotion");
  EXPECT_TRUE(shown("adLoadingPage"));
  press("adLoadingOk");
  closeOffers();
  openHousePanel();
  EXPECT_EQ(textOf(named("adHouseBonus"), "coinText"), "광고 로딩중");
  press("adHouseBonus");
  EXPECT_TRUE(shown("adLoadingPage"));
  EXPECT_FALSE(service().showing());
}

// Here the advert loads and only showing it fails. The second after the press gives a wrongly
// pending reward time to be paid before the gems are compared.
TEST_F(AdvertFarm, AFailingShowGivesNothing) {
  buildFarm(game::AdFailure::show);
  const int before = gems();
  advance(1.2f);
  openOffers();
  press("adGemReward");
  advance(1.0f);
  EXPECT_TRUE(logged(std::string("HandleRewardedAdFailedToShow event received with message: ") +
                     game::BuiltInAdService::kShowFailure));
  EXPECT_FALSE(service().showing());
  EXPECT_EQ(gems(), before);
}

TEST_F(AdvertFarm, ABuildWithoutAnAdvertProviderAnswersEveryOfferWithTheLoadingNotice) {
  // Has to be set before buildFarm, which makes the service. With "none" the load fails with its
  // own message and the offers behave as after a failed load.
  provider = "none";
  buildFarm();
  advance(1.2f);
  EXPECT_TRUE(logged("HandleRewardedAdFailedToLoad event received with message: No advert provider in this build"));
  openOffers();
  press("adGemReward");
  EXPECT_TRUE(shown("adLoadingPage"));
  press("adLoadingOk");
  press("adChickPotion");
  EXPECT_TRUE(shown("adLoadingPage"));
}

// The lines are compared word for word, so changing a log text means changing it here. The opening
// line must be there straight after the press, the reward line only once the advert was watched.
// The 1 in it is the service's own amount; the game pays two gems for it.
TEST_F(AdvertFarm, TheLifeCycleLinesGoToTheLog) {
  buildFarm();
  advance(1.2f);
  for (const char* line : {"houseAdsLoad", "potionAdLoad", "gemadsLoad", "HandleRewardedAdLoaded event received"})
    EXPECT_TRUE(logged(line)) << line;
  openOffers();
  press("adGemReward");
  EXPECT_TRUE(logged("HandleRewardedAdOpening event received"));
  watchToTheEnd();
  EXPECT_TRUE(logged("HandleRewardedAdRewarded event received for 1 reward"));
}

}  // namespace
}  // namespace adstest

// The welcome-back page, through the real farm scene's load pass: what the pass computed for
// the time away (coins, ducks gone hungry) is what the page says, and the page shows only after
// more than a minute away on a farm that was restored and is past its first guide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

#include "ducks/duck_condition.hpp"
#include "ducks/house.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/cycle/welcome_back.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

using ::testing::HasSubstr;

game::chickdata duckRecord(int code, float food, bool keptChick = false) {
  game::chickdata record;
  record.duckcode = code;
  record.ducklevel = keptChick ? 6 : 5;
  record.nowexp = 0;
  record.chickpos = {0.5f * static_cast<float>(code), -1.0f, 0.0f};
  record.fullfeed = food;
  record.chickOX = keptChick;
  return record;
}

// Saved at ten o'clock with four ducks: two whose food runs out within the hour, one fed for
// two hours and one that was already hungry when the farm was left.
SavedSet hourAwayFarm() {
  SavedSet set = richFarm();
  set.ducks = {duckRecord(3, 1800.0f), duckRecord(1, 50.0f, true), duckRecord(2, 7200.0f),
               duckRecord(5, 0.0f)};
  set.house.houselevel = 3;  // cap 7000
  set.house.totalmoney = 900.5;
  set.crops.clear();
  set.trees.clear();
  return set;
}

// The same farm with a field: crops and trees at different points of their growing.
SavedSet hourAwayFieldFarm() {
  SavedSet set = hourAwayFarm();
  set.crops = {
      {12, 600, {-2.0f, -5.0f, -3.0f}},   // carrot, an hour to grow, 600 s along: ripens
      {12, 0, {-3.0f, -5.0f, -3.0f}},     // carrot just planted: ripe the moment the hour is up
      {13, 3000, {-4.0f, -5.0f, -3.0f}},  // corn 3000 s along: ripens
      {15, 0, {-2.0f, -7.0f, -3.0f}},     // peach, six hours to grow: still growing
      {11, 40, {-3.0f, -7.0f, -3.0f}},    // potato, ripe before the farm was left
  };
  set.trees = {
      {61, 5000, {5.5f, -2.0f, -3.0f}},  // berry bush, 7200 s countdown: bears fruit
      {59, 600, {7.5f, -2.0f, -3.0f}},   // apple tree, 10800 s countdown: still bare
  };
  return set;
}

class WelcomeBackPage : public StartupFixture {
 protected:
  WelcomeBackPage() { greetReturningFarm = true; }

  // Restores `set`, measured as loaded at `loadedAt`, and runs the first frame of the farm.
  game::FarmScene& restore(const SavedSet& set, const char* loadedAt) {
    EXPECT_TRUE(writeSet(store(), set));
    settings().setInt(game::setting::firstStart, 1);
    game::FarmScene& farm = buildFarm();
    farm.saveKeeper->utcNow = [loadedAt] { return momentOf(loadedAt); };
    frame(0.0f);  // the load pass and every start(), no fixed step
    return farm;
  }

  static engine::GameObject* page(game::FarmScene& farm) { return farm.welcomeBack->page; }
  static bool pageShown(game::FarmScene& farm) {
    return page(farm) != nullptr && page(farm)->activeInHierarchy();
  }

  // The words of the lines the page shows, top to bottom.
  static std::vector<std::string> shownLines(game::FarmScene& farm) {
    std::vector<std::string> lines;
    for (const game::WelcomeBack::Row& row : farm.welcomeBack->rows)
      if (row.holder->activeInHierarchy()) lines.push_back(row.text->text());
    return lines;
  }

  static double rateOf(game::FarmScene& farm, int code) {
    return farm.chickdatalist->child(static_cast<std::size_t>(code - 1))
        ->getComponent<game::duckCondition>()
        ->duckGold_h;
  }
};

TEST_F(WelcomeBackPage, AnHourAwayReportsTheCoinsAndTheDucksThatWentHungry) {
  game::FarmScene& farm = restore(hourAwayFarm(), "2024-05-01T11:00:00Z");
  const game::AwayReport& report = farm.saveKeeper->awayReport;
  ASSERT_TRUE(report.measured);
  EXPECT_EQ(report.seconds, 3600);

  // Each duck earns while its saved food lasts, at most the hour: half an hour of kind 3, 50 s
  // of kind 1, the whole hour of kind 2, nothing from the one that was hungry already.
  const double expected = rateOf(farm, 3) * 0.5 + rateOf(farm, 1) * 50.0 / 3600.0 + rateOf(farm, 2);
  EXPECT_DOUBLE_EQ(report.houseCoinsGained, expected);
  ASSERT_EQ(expected, 105 * 0.5 + 60 * 50.0 / 3600.0 + 80) << "the kinds' rates changed";
  const auto* coinHouse = farm.saveKeeper->houseobj->getComponent<game::house>();
  EXPECT_DOUBLE_EQ(coinHouse->coin - 900.5, report.houseCoinsGained) << "what the house was given";
  EXPECT_FALSE(report.houseFull);

  // Kinds 3 and 1 ran out within the hour; kind 2 is still fed; kind 5 was hungry on leaving.
  std::vector<int> hungry;
  for (const game::AwayEntry& entry : report.hungryDucks) hungry.push_back(entry.code);
  EXPECT_THAT(hungry, ::testing::ElementsAre(3, 1));
  EXPECT_EQ(report.total(game::AwayGroup::hungryDucks), 2);

  ASSERT_TRUE(pageShown(farm));
  EXPECT_EQ(farm.welcomeBack->subtitle->text(), "자리를 비운 1시간 동안 농장에서는…");
  const std::vector<std::string> lines = shownLines(farm);
  ASSERT_EQ(lines.size(), 2u) << "coins and hungry ducks; nothing else happened";
  EXPECT_EQ(lines[0], "코인 133개가 코인 하우스에 모였어요");
  EXPECT_EQ(lines[1], "배가 고파진 오리 2마리\n분홍 오리 1, 노랑 오리 1");
  // The kept chick shows as a chick, the grown duck grown.
  EXPECT_EQ(farm.welcomeBack->rows[1].picture->picture, report.hungryDucks[0].picture);
  EXPECT_EQ(report.hungryDucks[0].picture, "ducks/duck03_grown");
  EXPECT_EQ(report.hungryDucks[1].picture, "ducks/duck01_chick");
}

TEST_F(WelcomeBackPage, CropsThatRipenedAndTreesThatBoreFruitWhileAwayAreListed) {
  game::FarmScene& farm = restore(hourAwayFieldFarm(), "2024-05-01T11:00:00Z");
  const game::AwayReport& report = farm.saveKeeper->awayReport;
  std::vector<std::pair<int, int>> crops, trees;
  for (const game::AwayEntry& entry : report.ripeCrops) crops.emplace_back(entry.code, entry.count);
  for (const game::AwayEntry& entry : report.fruitTrees) trees.emplace_back(entry.code, entry.count);
  // Two carrots and the corn ripened; the peach grows on and the potato was ripe already.
  EXPECT_THAT(crops, ::testing::ElementsAre(std::pair{12, 2}, std::pair{13, 1}));
  EXPECT_THAT(trees, ::testing::ElementsAre(std::pair{61, 1}));

  // What the page lists is what the field shows: every crop it names is ripe now.
  advance(0.1f);
  int ripeOnField = 0;
  for (const engine::GameObject* crop : farm.cropitemlist->children())
    if (!crop->isDestroyed() && crop->compareTag("cropitem")) ++ripeOnField;
  EXPECT_EQ(ripeOnField, 3 + 1) << "the three listed and the potato ripe before";

  ASSERT_TRUE(pageShown(farm));
  const std::vector<std::string> lines = shownLines(farm);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "다 자란 작물 3개\n당근 2, 옥수수 1");
  EXPECT_EQ(lines[3], "열매가 열린 나무 1그루\n딸기 덤불 1");
  EXPECT_EQ(farm.welcomeBack->rows[2].picture->picture, sharedContent()->crops.byProduce(12).stage2Picture);
  EXPECT_EQ(farm.welcomeBack->rows[3].picture->picture, sharedContent()->trees.byCode(61)->fruitPicture);
}

TEST_F(WelcomeBackPage, AHouseAtItsCapSaysSo) {
  SavedSet set = hourAwayFarm();
  set.house.houselevel = 0;  // cap 1000: 900.5 + 133 is over it
  game::FarmScene& farm = restore(set, "2024-05-01T11:00:00Z");
  EXPECT_TRUE(farm.saveKeeper->awayReport.houseFull);
  EXPECT_EQ(farm.saveKeeper->awayReport.houseCap, 1000);
  ASSERT_TRUE(pageShown(farm));
  EXPECT_EQ(shownLines(farm).at(0),
            "코인 133개가 코인 하우스에 모였어요\n하우스가 가득 찼어요! 어서 모아 주세요");
}

struct AwayCase {
  const char* what;
  const char* loadedAt;  // the set was saved at 10:00:00
  bool greeted;
};

class WelcomeBackAway : public WelcomeBackPage, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(WelcomeBackAway, ThePageNeedsMoreThanAMinuteAway) {
  const AwayCase& c = GetParam();
  game::FarmScene& farm = restore(hourAwayFarm(), c.loadedAt);
  EXPECT_EQ(pageShown(farm), c.greeted) << c.what;
  // Nothing the page says is taken from a farm that was not greeted either way: the report is
  // the pass's own, greeted or not.
  EXPECT_TRUE(farm.saveKeeper->awayReport.measured);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WelcomeBackAway,
    ::testing::Values(AwayCase{"fifty-nine seconds", "2024-05-01T10:00:59Z", false},
                      AwayCase{"exactly a minute", "2024-05-01T10:01:00Z", false},
                      AwayCase{"a minute and a second", "2024-05-01T10:01:01Z", true},
                      AwayCase{"a day", "2024-05-02T10:00:00Z", true},
                      AwayCase{"clock set back an hour", "2024-05-01T09:00:00Z", false}),
    ByWhat());

TEST_F(WelcomeBackPage, ABrandNewFarmIsNotGreeted) {
  game::FarmScene& farm = buildFarm();  // "firstStart" absent: a first start, nothing read
  farm.saveKeeper->utcNow = [] { return momentOf("2030-01-01T00:00:00Z"); };
  frame(0.0f);
  EXPECT_FALSE(farm.saveKeeper->awayReport.measured);
  EXPECT_FALSE(pageShown(farm));
}

TEST_F(WelcomeBackPage, AFarmWhoseTimeFileIsGoneIsNotGreeted) {
  ASSERT_TRUE(writeSet(store(), hourAwayFarm()));
  ASSERT_TRUE(std::filesystem::remove(dataPath() + "/J_savetime.json"));
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  frame(0.0f);
  EXPECT_FALSE(farm.saveKeeper->awayReport.measured);
  EXPECT_FALSE(pageShown(farm));
}

TEST_F(WelcomeBackPage, AFarmJustOutOfTheTutorialShowsItsFirstGuideInstead) {
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  game::FarmScene& farm = restore(hourAwayFarm(), "2024-05-01T11:00:00Z");
  EXPECT_TRUE(farm.saveKeeper->awayReport.measured);
  EXPECT_FALSE(pageShown(farm));
}

TEST_F(WelcomeBackPage, OkClosesThePageWithItsClickAndTheCameraMovesAgain) {
  game::FarmScene& farm = restore(hourAwayFarm(), "2024-05-01T11:00:00Z");
  ASSERT_TRUE(pageShown(farm));
  EXPECT_FALSE(farm.cameraDrag->activeSelf()) << "the camera holds still under the page";
  advance(0.3f);  // the pop-in is over
  backend().clearSounds();

  engine::GameObject* ok = page(farm)->findChild("window")->findChild("welcomeBackOk");
  ASSERT_NE(ok, nullptr);
  tapWidget(*ok);
  EXPECT_THAT(soundsPlayed(), ::testing::ElementsAre("click"));
  advance(0.2f);
  EXPECT_FALSE(pageShown(farm));
  EXPECT_TRUE(farm.cameraDrag->activeSelf());
}

TEST(WelcomeTexts, TheTimeAwayReadsInDaysHoursAndMinutes) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{61, "1분"}, Case{119, "1분"}, Case{3599, "59분"}, Case{3600, "1시간"},
                        Case{3660, "1시간 1분"}, Case{86399, "23시간 59분"}, Case{86400, "1일"},
                        Case{90000, "1일 1시간"}, Case{2147483647, "24855일 3시간"}})
    EXPECT_EQ(game::welcometext::awayTime(c.seconds), c.text) << c.seconds;
}

TEST(WelcomeTexts, AGroupNamesThreeKindsAndCountsTheRest) {
  game::AwayReport report;
  for (int code : {11, 11, 12, 13, 14, 15, 11})
    report.add(game::AwayGroup::ripeCrops, code, "작물" + std::to_string(code), "crops/x");
  EXPECT_EQ(report.total(game::AwayGroup::ripeCrops), 7);
  EXPECT_EQ(game::welcometext::groupLine(game::AwayGroup::ripeCrops, report.ripeCrops),
            "다 자란 작물 7개\n작물11 3, 작물12 1, 작물13 1 외 2가지");
  EXPECT_EQ(game::welcometext::groupLine(game::AwayGroup::fruitTrees, report.fruitTrees), "");
}

}  // namespace
}  // namespace startuptest

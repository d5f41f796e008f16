// The wallet, coin house, duck and egg records: what is written, what comes back after a
// restart, the coins earned while away and what each kind of damaged file costs.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ducks/duck_copy.hpp"
#include "ducks/duck_farm_fixture.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "ducks/wallet_builder.hpp"
#include "eggs/egg_prefab.hpp"
#include "items/item.hpp"
#include "items/item_catalogue_list.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/save_file_names.hpp"

namespace duckstest {
namespace {

using game::duckCondition;
namespace savefile = game::savefile;

constexpr int kEggCode = 3;

class DuckHouseRecordsTest : public DuckFarmFixture {
 protected:
  DuckHouseRecordsTest() {
    engine::GameObject& keeperHolder = scene().createObject("jsonsave");
    keeperHolder.setActive(false);  // the routines are driven by hand here
    keeper_ = &keeperHolder.addComponent<game::jsonsave>();
    keeper_->duckUIobj = &hud();
    keeper_->houseobj = housePanel().window;
    keeper_->chickobjlist = &collection();
    body_ = &scene().createObject("housebody");
    keeper_->housebody = body_;

    engine::GameObject& catalogues = scene().createObject("catalogues");
    catalogues.setActive(false);
    // savedDuck finds a template by position, code 1 at child 0, so the kinds must be added in
    // code order with no gaps.
    ducks_ = &scene().createObject("chickdatalist", &catalogues);
    // Code 1 earns 360 an hour, code 2 3600 an hour; both start as chicks.
    for (const auto& kind : {kindOf(1, 360), kindOf(2, 3600), kindOf(3, 60)})
      engine::instantiate(game::makeDuckPrefab(kind, links()), *ducks_);
    keeper_->chickdatalist = ducks_;

    items_ = &scene().createObject("itemdatalist", &catalogues);
    // Codes 1 and 2 are decorations, code 3 an egg whose icon carries its field template, as
    // the farm's item catalogue has them.
    game::catalog::ItemCatalog kinds;
    for (int code = 1; code <= kEggCode; ++code) {
      game::catalog::ItemKind kind;
      kind.code = code;
      kind.tag = code == kEggCode ? "duckEgg" : "item";
      kind.category = code == kEggCode ? 11 : 3;
      kind.picture = code == kEggCode ? "items/item003" : "items/item007";
      kinds.kinds.push_back(kind);
    }
    const game::ItemCatalogueList list = game::buildItemCatalogueList(*items_, kinds);
    game::catalog::EggKind egg;
    egg.code = kEggCode;
    egg.eggSpawnTimeData = 60;
    egg.waitingPicture = "eggs/egg003";
    egg.readyPicture = "eggs/egg003_ready";
    eggTemplate_ = game::makeEggPrefab(egg, std::make_shared<game::EggSceneLinks>());
    // Icons are also indexed by code minus one, so the egg with code 3 sits at index 2. The same
    // prefab is kept in eggTemplate_, from which egg() makes field eggs, so saved and restored
    // eggs share one template.
    list.icons[kEggCode - 1]->getComponent<game::item>()->ItemPrefab = eggTemplate_;
    keeper_->itemdatalist = items_;
  }

  // Puts a duck into the field in the state a test wants to save: copied from the catalogue
  // template, then given its level, zero experience, food seconds and kept-chick switch. The code
  // must be 1 to 3, the kinds built above.
  duckCondition& savedDuck(int code, engine::Vec3 at, float food, int level = 1, bool kept = false) {
    duckCondition* copy = game::copyDuck(*ducks_->child(static_cast<std::size_t>(code - 1)), collection(), at);
    game::applyDuckProgress(*copy, {level, 0, food, kept});
    return *copy;
  }
  engine::GameObject& egg(engine::Vec3 at) {
    return engine::instantiate(eggTemplate_, collection(), at);
  }

  // A failed ASSERT here leaves only this helper; the calling test is marked failed but still runs
  // on.
  void saveAll() {
    ASSERT_TRUE(keeper_->chicksave());
    ASSERT_TRUE(keeper_->duckUIsave());
    ASSERT_TRUE(keeper_->housesave());
  }
  // What a restart leaves: the scene's own members go (at the end of the frame), the routines
  // put back what the files hold.
  void clearField() {
    for (engine::GameObject* member : collection().children()) scene().destroy(*member);
  }
  // Plays a restart after the given seconds away. The time is set before either routine runs, and
  // ducks are loaded before the house, which credits coins for them. Results are stored instead of
  // asserted because damage tests expect a failure. The closing frame lets the pending destruction
  // of the old members finish.
  void loadDucksAndHouse(int totalSeconds) {
    keeper_->Totalsecond = totalSeconds;
    clearField();
    lastDuckLoad_ = keeper_->chickload().ok();
    lastHouseLoad_ = keeper_->houseload().ok();
    frame();
  }
  std::vector<engine::GameObject*> members() const {
    std::vector<engine::GameObject*> out;
    // Destroyed members stay in the child list until the frame ends, so they are filtered out. The
    // order of the children is kept, and tests index into it.
    for (engine::GameObject* member : keeper_->chickobjlist->children())
      if (!member->isDestroyed()) out.push_back(member);
    return out;
  }
  int countTagged(const char* tag) const {
    int n = 0;
    for (engine::GameObject* member : members()) n += member->compareTag(tag) ? 1 : 0;
    return n;
  }
  game::SaveStore store() const { return keeper_->saveStore(); }
  // The placeholder makes a file that cannot be read show up as a plain text mismatch.
  std::string jsonOf(const game::SaveFile& file) const { return store().readJsonText(file).value_or("<none>"); }
  void removeFile(const game::SaveFile& file) {
    std::filesystem::remove(dataPath() + std::string(file.name));
  }

  game::jsonsave* keeper_ = nullptr;
  engine::GameObject* body_ = nullptr;
  engine::GameObject* ducks_ = nullptr;
  engine::GameObject* items_ = nullptr;
  engine::PrefabPtr eggTemplate_;
  bool lastDuckLoad_ = false;
  bool lastHouseLoad_ = false;
};

game::money& coinsOf(engine::GameObject& hud) { return *game::walletOf(&hud).coins; }
game::Gem& gemsOf(engine::GameObject& hud) { return *game::walletOf(&hud).gems; }
game::feeding& feedOf(engine::GameObject& hud) { return *game::walletOf(&hud).feed; }

TEST_F(DuckHouseRecordsTest, WalletIsWrittenAsOneRecordAndComesBackWithItsLabels) {
  coinsOf(hud()).moneynum = 1200;
  gemsOf(hud()).gemnum = 15;
  feedOf(hud()).feednum = 30;
  ASSERT_TRUE(keeper_->duckUIsave());
  // The whole text is compared, so the key names, their order and the spacing are all part of the
  // format being checked.
  EXPECT_EQ(jsonOf(savefile::duckUIdata), R"({"money":1200,"gem":15,"feed":30})");

  // Every counter is moved away from its saved value, so a load that changed nothing could not
  // pass.
  coinsOf(hud()).moneynum = 1;
  gemsOf(hud()).gemnum = 2;
  feedOf(hud()).feednum = 3;
  ASSERT_TRUE(keeper_->duckUIload().ok());
  EXPECT_EQ(coinsOf(hud()).moneynum, 1200);
  EXPECT_EQ(coinsOf(hud()).itemnumtext->text(), "1200");
  EXPECT_EQ(gemsOf(hud()).gemnumtext->text(), "15");
  EXPECT_EQ(feedOf(hud()).feednum, 30);
  EXPECT_EQ(feedOf(hud()).itemnumtext->text(), "30");
}

TEST_F(DuckHouseRecordsTest, MissingWalletFileKeepsTheCountersAndTheirLabels) {
  coinsOf(hud()).moneynum = 77;
  // A text no counter would produce: if the failed load refreshed the label it would turn into 77.
  coinsOf(hud()).itemnumtext->setText("scene");
  EXPECT_FALSE(keeper_->duckUIload().ok());
  EXPECT_EQ(coinsOf(hud()).moneynum, 77);
  EXPECT_EQ(coinsOf(hud()).itemnumtext->text(), "scene");
}

struct WalletFileCase {
  const char* name;
  const char* text;
  bool taken;
  // GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
  friend void PrintTo(const WalletFileCase& c, std::ostream* out) { *out << c.name; }
};

class WalletFileTest : public DuckHouseRecordsTest, public ::testing::WithParamInterface<WalletFileCase> {};

TEST_P(WalletFileTest, AWalletValueTheCountersCannotHoldIsRefusedLikeOneThatDoesNotParse) {
  const WalletFileCase& c = GetParam();
  coinsOf(hud()).moneynum = 77;
  // Brings the coin label in line with 77 before the load, so that the label can be checked for
  // staying untouched as well.
  coinsOf(hud()).feednumdef();
  gemsOf(hud()).gemnum = 8;
  feedOf(hud()).feednum = 9;
  ASSERT_TRUE(store().writeText(savefile::duckUIdata, c.text));
  EXPECT_EQ(keeper_->duckUIload().ok(), c.taken);
  if (c.taken) return;
  // Nothing of a refused file is applied: the wallet the scene had stays whole.
  EXPECT_EQ(coinsOf(hud()).moneynum, 77);
  EXPECT_EQ(coinsOf(hud()).itemnumtext->text(), "77");
  EXPECT_EQ(gemsOf(hud()).gemnum, 8);
  EXPECT_EQ(feedOf(hud()).feednum, 9);
}

// 2147483647 is the largest signed 32-bit value and is accepted, while one more is refused. In the
// refused rows a single field is bad and the other two are good, so applying the good ones would
// be noticed. Row names become part of the test name and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, WalletFileTest,
    ::testing::Values(
        WalletFileCase{"plain", R"({"money":5,"gem":6,"feed":7})", true},
        WalletFileCase{"theTopOfTheRange", R"({"money":2147483647,"gem":0,"feed":0})", true},
        WalletFileCase{"negativeCoins", R"({"money":-2147482659,"gem":6,"feed":7})", false},
        WalletFileCase{"negativeGems", R"({"money":5,"gem":-1,"feed":7})", false},
        WalletFileCase{"negativeFeed", R"({"money":5,"gem":6,"feed":-3})", false},
        WalletFileCase{"beyond32Bits", R"({"money":2147483648,"gem":6,"feed":7})", false},
        WalletFileCase{"notANumber", R"({"money":"lots","gem":6,"feed":7})", false}),
    [](const ::testing::TestParamInfo<WalletFileCase>& row) { return std::string(row.param.name); });

// The credit is the hourly rate times the shorter of food and time away. Code 1 earns 360 an hour,
// or 0.1 a second: 600 s of food over 3600 s away adds 60, and over 300 s adds 30 and leaves 300 s
// of food. Code 2 earns 1 a second, so 40 s away adds 40 and leaves 60 of its 100.
struct AwayCase {
  int code;
  float savedFood;
  int totalSeconds;
  double coinsAdded;
  float foodAfter;
};

class DuckHouseAwayTest : public DuckHouseRecordsTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(DuckHouseAwayTest, HouseCreditsEachDuckForAsLongAsItsSavedFoodLasted) {
  const AwayCase& c = GetParam();
  savedDuck(c.code, {1, -2, 0}, c.savedFood);
  egg({2, -3, -1});  // eggs earn nothing
  coinHouse().coin = 100;
  saveAll();
  // Cleared after saving, so the 100 in the expected sum can only have come from the file.
  coinHouse().coin = 0;

  loadDucksAndHouse(c.totalSeconds);

  ASSERT_TRUE(lastDuckLoad_);
  ASSERT_TRUE(lastHouseLoad_);
  EXPECT_NEAR(coinHouse().coin, 100 + c.coinsAdded, 1e-9);
  const auto restored = members();
  ASSERT_EQ(restored.size(), 2u);
  // The duck was saved with an egg beside it, and ducks are restored ahead of eggs, so index 0 is
  // the duck.
  EXPECT_FLOAT_EQ(restored[0]->getComponent<duckCondition>()->fullfeed, c.foodAfter);
}

INSTANTIATE_TEST_SUITE_P(
    TimeAway, DuckHouseAwayTest,
    ::testing::Values(AwayCase{1, 600, 3600, 60, 0},      // food ran out after 600 s
                      AwayCase{1, 600, 300, 30, 300},     // still fed when the player came back
                      AwayCase{1, 600, 0, 0, 600},
                      AwayCase{2, 100, 40, 40, 60},
                      AwayCase{2, 0, 5000, 0, 0},         // hungry when saved
                      AwayCase{1, 600, -3600, 0, 600},  // clock set back: counts as no time away
                      // Food that ran out a fraction of a step below zero takes nothing back.
                      AwayCase{1, -0.015f, 3600, 0, 0}));

TEST_F(DuckHouseRecordsTest, FoodTimesAreWrittenOnePerMemberInMemberOrder) {
  savedDuck(1, {0, 0, 0}, 600);
  egg({1, 0, -1});
  savedDuck(2, {2, 0, 0}, 125.5f);
  saveAll();
  // The egg takes a slot of its own with 0.0, which keeps the position in this list equal to the
  // position among the members.
  EXPECT_EQ(jsonOf(savefile::housefeeddata), "[600.0,0.0,125.5]");
}

// The expected sum is the saved 250.5 plus 60 for the first duck (600 s at 0.1 a second) plus 100
// for the second (100 s at 1 a second), the same as with an intact food file.
TEST_F(DuckHouseRecordsTest, MissingOrShortFoodFileNeverLosesTheSavedCoins) {
  savedDuck(1, {0, 0, 0}, 600);
  savedDuck(2, {1, 0, 0}, 100);
  coinHouse().coin = 250.5;
  saveAll();

  removeFile(savefile::housefeeddata);
  coinHouse().coin = 0;
  loadDucksAndHouse(3600);
  EXPECT_TRUE(lastHouseLoad_);
  EXPECT_NEAR(coinHouse().coin, 250.5 + 60 + 100, 1e-9);

  // One entry for two ducks. Using it for the first duck would credit 0.1 coins instead of 60, so
  // the sum shows that the short list is not used even in part. Nothing was saved since the first
  // load, so the other files still hold the original state.
  ASSERT_TRUE(store().writeText(savefile::housefeeddata, "[1.0]"));
  coinHouse().coin = 0;
  loadDucksAndHouse(3600);
  EXPECT_NEAR(coinHouse().coin, 250.5 + 60 + 100, 1e-9);
}

TEST_F(DuckHouseRecordsTest, HouseComesBackWithItsLevelPlaceAndTurn) {
  coinHouse().nowlevel = 3;
  body_->setPosition({2.5f, -4, 0});
  body_->setLocalEulerAngles({0, 180, 0});
  saveAll();
  coinHouse().nowlevel = 0;
  // Redraws the labels for level 0, so the 7000 expected below has to be written by the load
  // itself.
  coinHouse().housetext();
  body_->setPosition({});
  body_->setLocalEulerAngles({});

  ASSERT_TRUE(keeper_->houseload().ok());
  EXPECT_EQ(coinHouse().nowlevel, 3);
  EXPECT_EQ(coinHouse().maxcoin->text(), "7000");
  EXPECT_EQ(body_->position(), (engine::Vec3{2.5f, -4, 0}));
  EXPECT_EQ(body_->localEulerAngles().y, 180.0f);
}

// Both the level and the coins keep their scene values, which shows the level is checked before
// anything from the record is applied: the 5000 coins in the same file are not taken either.
TEST_F(DuckHouseRecordsTest, AHouseLevelBeyondTheTablesStopsTheRestore) {
  ASSERT_TRUE(store().writeText(savefile::housedata, R"({"houselevel":8,"totalmoney":5000.0})"));
  coinHouse().coin = 12;
  EXPECT_FALSE(keeper_->houseload().ok());
  EXPECT_EQ(coinHouse().nowlevel, 0);
  EXPECT_EQ(coinHouse().coin, 12.0);
}

TEST_F(DuckHouseRecordsTest, DuckRecordIsWrittenFieldByFieldWithItsRestingPosition) {
  savedDuck(2, {0, 0, -1}, 1800, 5);
  ASSERT_TRUE(keeper_->chicksave());
  EXPECT_EQ(jsonOf(savefile::chicknum), R"({"chickNum":1})");
  EXPECT_EQ(jsonOf(savefile::eggNum), R"({"eggNum":0})");
  // The position is written with its derived lengths too: for (0, 0, -1) both the magnitude and
  // its square are 1.
  EXPECT_EQ(jsonOf(savefile::chickdata),
            R"([{"duckcode":2,"ducklevel":5,"nowexp":0,"chickpos":{"x":0.0,"y":0.0,"z":-1.0,)"
            R"("magnitude":1.0,"sqrMagnitude":1.0},"fullfeed":1800.0,"chickOX":false}])");
  EXPECT_EQ(jsonOf(savefile::eggdata), "[]");
}

// Ducks and eggs are written to separate lists, so their mixed order is not kept: duck 1, egg,
// duck 3 comes back as duck 1, duck 3, egg. Within the ducks the order holds.
TEST_F(DuckHouseRecordsTest, InterleavedDucksAndEggsComeBackDucksFirst) {
  savedDuck(1, {0, -1, 0}, 10);
  egg({5, -5, -1});
  savedDuck(3, {2, -1, 0}, 20);
  saveAll();
  loadDucksAndHouse(0);
  const auto restored = members();
  ASSERT_EQ(restored.size(), 3u);
  EXPECT_TRUE(restored[0]->compareTag("duck"));
  EXPECT_EQ(restored[0]->getComponent<duckCondition>()->duckcode, 1);
  EXPECT_TRUE(restored[1]->compareTag("duck"));
  EXPECT_EQ(restored[1]->getComponent<duckCondition>()->duckcode, 3);
  EXPECT_TRUE(restored[2]->compareTag("duckEgg"));
  EXPECT_EQ(restored[2]->position(), (engine::Vec3{5, -5, -1}));
  for (engine::GameObject* duckObject : {restored[0], restored[1]})
    EXPECT_TRUE(duckObject->getComponent<duckCondition>()->duckproduct);
}

TEST_F(DuckHouseRecordsTest, ADuckSavedMidWalkComesBackWhereItLastRested) {
  duckCondition& walker = savedDuck(1, {1, -1, 0}, 1000);
  walker.walker->timenum = 0.01f;
  // Scripted random values make the duck take the same walk on every run.
  scene().random().useScript({2, 11});
  fixedSteps(60);  // half way along its stride
  // Checked before saving, since a duck that never set off would also be found at its starting
  // place and the test would prove nothing.
  ASSERT_TRUE(walker.walker->notcol);
  saveAll();
  loadDucksAndHouse(0);
  const auto restored = members();
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0]->position(), (engine::Vec3{1, -1, 0}));
  // The walker's own stored position must agree with the object's, not just the place where the
  // object stands.
  EXPECT_EQ(restored[0]->getComponent<game::duck>()->Moveposition2, (engine::Vec3{1, -1, 0}));
}

struct LookCase {
  int level;
  bool kept;
  bool grownLook;
};

// The rows fix two rules: level 3 still looks like a chick and level 4 looks grown, and a kept
// chick stays a chick even at level 5.
class DuckRestoreLookTest : public DuckHouseRecordsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(DuckRestoreLookTest, RestoredLevelAndKeptChickSwitchChooseTheLook) {
  const LookCase& c = GetParam();
  savedDuck(1, {0, 0, 0}, 50, c.level, c.kept);
  saveAll();
  loadDucksAndHouse(0);
  const auto restored = members();
  ASSERT_EQ(restored.size(), 1u);
  const auto* legs = restored[0]->getComponent<game::duck>();
  const auto* record = restored[0]->getComponent<duckCondition>();
  EXPECT_EQ(record->duckLevel, c.level);
  EXPECT_EQ(record->chickOX, c.kept);
  // Part 2 is shown for the grown look and part 0 for the chick look, never both, and the animator
  // in use has to belong to the same look.
  EXPECT_EQ(legs->parts[2]->activeSelf(), c.grownLook);
  EXPECT_EQ(legs->parts[0]->activeSelf(), !c.grownLook);
  EXPECT_EQ(legs->animator, c.grownLook ? legs->grownAnimator() : legs->chickAnimator());
}

INSTANTIATE_TEST_SUITE_P(Looks, DuckRestoreLookTest,
                         ::testing::Values(LookCase{5, false, true}, LookCase{5, true, false},
                                           LookCase{3, false, false}, LookCase{4, false, true}));

TEST_F(DuckHouseRecordsTest, AGrownDuckComingBackIsNoGrowthAndPlaysNoBurst) {
  savedDuck(1, {0, 0, 0}, 50, 7);
  auto* burst = links()->growthBurst->getComponent<engine::Animator>();
  // Clears whatever setting up a level 7 duck may have triggered, so a trigger found at the end
  // can only come from the restore.
  burst->resetTrigger("trigger");
  saveAll();
  loadDucksAndHouse(0);
  ASSERT_EQ(members().size(), 1u);
  EXPECT_TRUE(members()[0]->getComponent<game::duck>()->parts[2]->activeSelf());
  EXPECT_FALSE(burst->isTriggerSet("trigger"));
}

// Levels come back within 1 to 15, so 0 and -3 become 1 and 99 becomes 15. Experience comes back
// between 0 and one below the target: with 3 points a level, a saved 5 becomes 2 and -4 becomes 0.
struct ProgressCase {
  const char* name;
  int savedLevel;
  int savedExp;
  int levelBack;
  int expBack;  // the kinds of this fixture need 3 points a level
  friend void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }
};

class DuckProgressClampTest : public DuckHouseRecordsTest,
                              public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(DuckProgressClampTest, ALevelOrExperienceTheKindCannotHaveComesBackWithinItsRange) {
  const ProgressCase& c = GetParam();
  // Written by hand because a normal save would not hold such values. The record has no position,
  // and the duck is expected back all the same.
  ASSERT_TRUE(store().writeText(
      savefile::chickdata,
      fmt::format(R"([{{"duckcode":1,"ducklevel":{},"nowexp":{},"fullfeed":10.0,"chickOX":false}}])",
                  c.savedLevel, c.savedExp)));
  // The count has to fit the one-entry list, or the ducks would be refused before their values are
  // looked at. This test writes no egg files, and a missing egg count stops the load after the
  // ducks, so the load result is not asserted here.
  ASSERT_TRUE(store().writeSingle(savefile::chicknum, "chickNum", 1));
  loadDucksAndHouse(0);
  ASSERT_EQ(members().size(), 1u);
  const auto* record = members()[0]->getComponent<duckCondition>();
  EXPECT_EQ(record->duckLevel, c.levelBack);
  EXPECT_EQ(record->nowexp, c.expBack);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, DuckProgressClampTest,
    ::testing::Values(ProgressCase{"inRange", 6, 2, 6, 2}, ProgressCase{"experiencePastItsTarget", 2, 5, 2, 2},
                      ProgressCase{"negativeExperience", 2, -4, 2, 0}, ProgressCase{"levelZero", 0, 1, 1, 1},
                      ProgressCase{"levelAboveTheCeiling", 99, 1, 15, 1},
                      ProgressCase{"negativeLevel", -3, 0, 1, 0}),
    [](const ::testing::TestParamInfo<ProgressCase>& row) { return std::string(row.param.name); });

// Each row damages the saved files and states what is left in the field. The damage is a plain
// function pointer, so the lambdas cannot capture anything and get the store and the data folder
// as arguments.
struct DamageCase {
  const char* name;
  void (*damage)(const game::SaveStore&, const std::string& dataPath);
  int ducks;
  int eggs;
  bool completes = false;
};

void removeNamed(const std::string& dataPath, const game::SaveFile& file) {
  std::filesystem::remove(dataPath + std::string(file.name));
}

class DuckRecordDamageTest : public DuckHouseRecordsTest, public ::testing::WithParamInterface<DamageCase> {};

// Two ducks and an egg are saved intact, then damaged. Ducks are restored before eggs, so damage
// to the duck files leaves an empty field, while damage to the egg files still leaves both ducks.
// Eggs are never restored after a refused duck list.
TEST_P(DuckRecordDamageTest, EachDamageStopsTheRestoreWhereItStands) {
  savedDuck(1, {0, 0, 0}, 10);
  savedDuck(2, {1, 0, 0}, 10);
  egg({2, 0, -1});
  saveAll();
  GetParam().damage(store(), dataPath());
  loadDucksAndHouse(0);
  EXPECT_EQ(lastDuckLoad_, GetParam().completes);
  EXPECT_EQ(countTagged("duck"), GetParam().ducks);
  EXPECT_EQ(countTagged("duckEgg"), GetParam().eggs);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DuckRecordDamageTest,
    ::testing::Values(
        DamageCase{"nothing", [](const game::SaveStore&, const std::string&) {}, 2, 1, true},
        DamageCase{"noDuckCount",
                   [](const game::SaveStore&, const std::string& path) { removeNamed(path, savefile::chicknum); },
                   0, 0},
        DamageCase{"damagedDuckList",
                   [](const game::SaveStore& store, const std::string&) {
                     // The text breaks off inside the first record, so it does not parse.
                     // ASSERT_TRUE works in these lambdas because they return void.
                     ASSERT_TRUE(store.writeText(savefile::chickdata, "[{\"duckcode\":1"));
                   },
                   0, 0},
        DamageCase{"countBeyondList",
                   [](const game::SaveStore& store, const std::string&) {
                     // The list still holds two ducks, so a count of 3 reaches past its end.
                     ASSERT_TRUE(store.writeSingle(savefile::chicknum, "chickNum", 3));
                   },
                   0, 0},  // a count that does not fit its list is refused as damaged
        DamageCase{"noEggCount",
                   [](const game::SaveStore&, const std::string& path) { removeNamed(path, savefile::eggNum); },
                   2, 0},
        DamageCase{"damagedEggList",
                   [](const game::SaveStore& store, const std::string&) {
                     // Valid JSON, but an object where a list is expected.
                     ASSERT_TRUE(store.writeText(savefile::eggdata, "{}"));
                   },
                   2, 0},
        DamageCase{"codeOutsideCatalogue",
                   [](const game::SaveStore& store, const std::string&) {
                     ASSERT_TRUE(store.writeText(savefile::chickdata,
                                                 R"([{"duckcode":1},{"duckcode":21},{"duckcode":2}])"));
                     // The count is raised to match the three entries, which leaves code 21 as the
                     // only reason for refusal. The valid codes 1 and 2 around it are not restored
                     // either.
                     ASSERT_TRUE(store.writeSingle(savefile::chicknum, "chickNum", 3));
                   },
                   0, 0},  // a list with a code no catalogue has is refused whole
        DamageCase{"eggCodeOutsideCatalogue",
                   [](const game::SaveStore& store, const std::string&) {
                     // Codes start at 1, so 0 lies just below the catalogue. The egg count saved
                     // earlier is still 1 and fits this list.
                     ASSERT_TRUE(store.writeText(savefile::eggdata, R"([{"eggCode":0}])"));
                   },
                   2, 0},
        DamageCase{"zeroDucksCounted",
                   [](const game::SaveStore& store, const std::string&) {
                     // Unlike a count past the end, zero over a list of two is accepted: no duck
                     // is restored, the egg still follows and the load reports success.
                     ASSERT_TRUE(store.writeSingle(savefile::chicknum, "chickNum", 0));
                   },
                   0, 1, true}),
    [](const ::testing::TestParamInfo<DamageCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace duckstest

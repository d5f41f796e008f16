// A saved farm is never replaced by less: not by a pause before the load pass, not after
// damaged settings, not by a replayed first guide, not by a load routine that stopped on a
// damaged file, not by a clock set back; and a new farm is on disk from its first frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "save/cycle/first_start.hpp"
#include "save/cycle/scene_names.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_writer.hpp"
#include "scenes/farm_scene/farm_scene_holder.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

namespace savefile = game::savefile;

// Binary mode keeps line breaks as they are, which the comparison of kept bytes needs. A file that
// cannot be opened gives an empty string just as an empty file does, so the tests ask for
// existence separately.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct Wallet {
  // walletOf and savedWallet fill these by position, so the order money, gem, feed must stay the
  // same in all three places.
  int money, gem, feed;
  friend bool operator==(const Wallet&, const Wallet&) = default;
};

// Works on real files under dataPath(), so the tests can damage them, restart the game and look at
// the bytes left behind. The cases below derive from it and share its saved farm and its readers.
class FarmKeeping : public StartupFixture {
 protected:
  // A returning player's install: a saved farm and the settings of a finished tutorial.
  void savedReturningFarm() {
    ASSERT_TRUE(writeSet(store(), richFarm()));
    settings().setInt(game::setting::firstStart, 1);
    // With the tutorial marked as done, the start button leads to the farm and no greeting is due.
    settings().setInt(game::setting::isTutorial, game::setting::kTutorialDone);
  }

  static Wallet walletOf(game::FarmScene& farm) {
    return {farm.duckUIobj->child(3)->getComponent<game::money>()->moneynum,
            farm.duckUIobj->child(2)->getComponent<game::Gem>()->gemnum,
            farm.duckUIobj->child(1)->getComponent<game::feeding>()->feednum};
  }
  static std::vector<int> duckLevels(game::FarmScene& farm) {
    std::vector<int> levels;
    for (engine::GameObject* member : farm.chickobjlist->children()) {
      // The tag is checked before the component is read, so a child that is not a duck is never
      // asked for its level. The levels come out in the order of the children, 5 and 9 for
      // richFarm.
      if (member->isDestroyed() || !member->compareTag("duck")) continue;
      levels.push_back(member->getComponent<game::duckCondition>()->duckLevel);
    }
    return levels;
  }
  static Wallet savedWallet() {
    const auto set = richFarm();
    return {set.wallet.money, set.wallet.gem, set.wallet.feed};
  }

  // Goes through the title screen as a player would, so the choice between tutorial and farm is
  // made by the game. It returns void because the ASSERT macros need that.
  void pressStart() {
    game().scenes().loadScene(std::string(game::scenename::loading));
    ASSERT_TRUE(runUntilScene(game::scenename::loading, 2));
    // The start button takes about a second to come up, so the wait must be longer than that
    // before it is looked up and tapped.
    advance(1.1f);
    engine::GameObject* start = game().activeScene()->find("Canvas/startButton");
    ASSERT_NE(start, nullptr);
    tapWidget(*start);
  }
  game::FarmScene& activeFarm() { return game::farmSceneOf(*game().activeScene()); }
  std::string path(std::string_view name) const { return dataPath() + std::string(name); }
  // Compares only the start of each line, for messages that end in details a test does not fix,
  // such as the reason in brackets after a kept file.
  bool loggedStartingWith(const std::string& start) const {
    for (const std::string& line : logTexts())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
};

// Only queues the event; the game reads it at the start of the next frame.
void appEvent(engine::HeadlessBackend& backend, engine::InputEvent::Kind kind) {
  engine::InputEvent event;
  event.kind = kind;
  backend.inject(event);
}

// 1. A pause or quit reaching the keeper before its load pass.
class EarlyEvent : public FarmKeeping, public ::testing::WithParamInterface<engine::InputEvent::Kind> {};

TEST_P(EarlyEvent, BeforeTheLoadPassWritesNothingAndTheFarmComesBackWhole) {
  savedReturningFarm();
  // Includes the saved time, so even a save that wrote the same farm again at another moment would
  // show as a difference.
  const nlohmann::json before = readSet(store());
  game::FarmScene& farm = buildFarm();
  appEvent(backend(), GetParam());  // read at the start of the first frame, before start()
  frame();
  EXPECT_EQ(readSet(store()), before) << "the starting farm was written over the saved one";
  EXPECT_EQ(walletOf(farm), savedWallet());
  EXPECT_THAT(duckLevels(farm), ::testing::ElementsAre(5, 9));

  // The counterpart to the early event: once the farm is loaded a pause does write, and what it
  // writes is the restored wallet and both ducks, not the starting farm.
  farm.saveKeeper->onApplicationPause(true);  // a pause after the load pass saves the farm
  const nlohmann::json after = readSet(store());
  EXPECT_EQ(after["/duckUIdata.json"]["money"], 123456);
  EXPECT_EQ(after["/chicknum.json"]["chickNum"], 2);
}

INSTANTIATE_TEST_SUITE_P(Events, EarlyEvent,
                         ::testing::Values(engine::InputEvent::Kind::Pause,
                                           engine::InputEvent::Kind::Quit));

// 2. Settings that cannot be read beside a saved farm.
struct SettingsDamage {
  const char* what;
  const char* prefs;
};

class DamagedSettings : public FarmKeeping, public ::testing::WithParamInterface<SettingsDamage> {};

TEST_P(DamagedSettings, AReturningPlayerGetsTheFarmBackWithoutTheTutorial) {
  savedReturningFarm();
  // Replaces the settings that savedReturningFarm has just stored, so after the restart only the
  // saved farm can tell that this player is a returning one.
  writeBytes(path("/prefs.json"), GetParam().prefs);
  restartGame();
  pressStart();
  ASSERT_TRUE(runUntilScene(game::scenename::farm, 120)) << GetParam().what;
  frame();
  game::FarmScene& farm = activeFarm();
  EXPECT_EQ(walletOf(farm), savedWallet()) << GetParam().what;
  EXPECT_THAT(duckLevels(farm), ::testing::ElementsAre(5, 9));
  EXPECT_TRUE(logged("the stored settings were damaged but a saved farm is here: restoring it"));
  // The damaged text gave neither value, so both must have been set again from the fact that a
  // farm is saved.
  EXPECT_EQ(settings().getInt(game::setting::isTutorial), game::setting::kTutorialDone);
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1);
  // The replayed tutorial below shows its guide within 0.8 s, so a full second is enough for a
  // greeting to appear if one were coming.
  advance(1.0f);
  EXPECT_FALSE(farm.firstStart->firstGuide->activeSelf()) << "no greeting for a returning player";
}

// The last text is valid JSON but no object, so it gets past the parser and has to be caught by
// its shape.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings,
                         ::testing::Values(SettingsDamage{"not JSON", "{{{ not settings"},
                                           SettingsDamage{"cut short", R"({"firstStart":1,"isTut)"},
                                           SettingsDamage{"empty", ""},
                                           SettingsDamage{"a list", "[1,2]"}),
                         ByWhat());

// The other half of the rule: with the same kind of damage but no saved farm, the player counts as
// new.
TEST_F(FarmKeeping, DamagedSettingsWithoutASavedFarmStillPlayTheTutorial) {
  writeBytes(path("/prefs.json"), "{{{");
  restartGame();
  pressStart();
  EXPECT_TRUE(runUntilScene(game::scenename::tutorial, 120));
}

// 3. The tutorial replayed (the first guide was never confirmed) over a saved farm.
TEST_F(FarmKeeping, AReplayedTutorialLeadsBackToTheSavedFarm) {
  ASSERT_TRUE(writeSet(store(), richFarm()));
  settings().setInt(game::setting::firstStart, 1);
  // A pending tutorial sends the start button to the tutorial even though firstStart is 1 and a
  // farm is on disk.
  settings().setInt(game::setting::isTutorial, game::setting::kTutorialPending);
  pressStart();
  ASSERT_TRUE(runUntilScene(game::scenename::tutorial, 120));
  tapWidget(*game().activeScene()->find("SkipCanvas/skipButton"));
  // A farm is saved, so the tutorial's end does not ask for a new one at all.
  ASSERT_EQ(settings().getInt(game::setting::firstStart), 1);
  ASSERT_TRUE(runUntilScene(game::scenename::farm));
  frame();
  game::FarmScene& farm = activeFarm();
  EXPECT_EQ(walletOf(farm), savedWallet());
  EXPECT_THAT(duckLevels(farm), ::testing::ElementsAre(5, 9));
  EXPECT_EQ(settings().getInt(game::setting::firstStart), 1);
  advance(0.8f);
  EXPECT_TRUE(farm.firstStart->firstGuide->activeSelf()) << "the guide itself may replay";
}

// 4. A load routine that stops on a damaged file.
struct FileDamage {
  const char* what;
  // Runs after the good set is written and before the farm is built. All the damages share one
  // signature so that they fit this plain pointer, and each ignores what it does not need.
  void (*damage)(FarmKeeping& test, const game::SaveStore& store, const std::string& data);
  std::vector<std::string> keptAside;  // the files that must be kept as "<name>.damaged"
  // True where the saved wallet must still load, because the damage is in another file or does no
  // harm; false where the farm must show some other wallet.
  bool walletBack;
};

class DamagedFile : public FarmKeeping, public ::testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedFile, IsKeptAsideBeforeTheNextSaveWritesOverIt) {
  const FileDamage& c = GetParam();
  savedReturningFarm();
  c.damage(*this, store(), dataPath());
  std::map<std::string, std::string> bytes;
  // Read after the damage and before the load, so these are the bytes the kept copies must match.
  for (const std::string& name : passFileNames()) bytes[name] = readBytes(path(name));

  game::FarmScene& farm = buildFarm();
  frame();
  EXPECT_EQ(walletOf(farm) == savedWallet(), c.walletBack) << c.what;
  farm.saveKeeper->onApplicationPause(true);

  for (const std::string& name : passFileNames()) {
    const bool kept = std::find(c.keptAside.begin(), c.keptAside.end(), name) != c.keptAside.end();
    // Checks both ways: a listed file must have its copy, and a file that is not listed must not
    // have one.
    ASSERT_EQ(std::filesystem::exists(path(name + ".damaged")), kept) << c.what << ": " << name;
    if (!kept) continue;
    EXPECT_EQ(readBytes(path(name + ".damaged")), bytes[name]) << "the very bytes: " << name;
    EXPECT_TRUE(loggedStartingWith("kept " + name + " as " + name + ".damaged (")) << name;
  }
}

// Goes through the store with the right key, so the file opens and parses well and only the code
// of the second duck is wrong.
void badDuckCode(FarmKeeping&, const game::SaveStore& store, const std::string&) {
  auto set = richFarm();
  set.ducks[1].duckcode = 99;
  ASSERT_TRUE(store.writeValue(savefile::chickdata, set.ducks));
}
void walletUnderAnotherKey(FarmKeeping&, const game::SaveStore&, const std::string& data) {
  game::JsonAES other;
  other.key = "anotherKey123456";
  writeBytes(data + "/duckUIdata.json", *other.JsonEncrypt(R"({"money":123456,"gem":77,"feed":321})"));
}
// Writes the whole set again over the good one, this time through a store with another key, so
// every record is right but none can be opened.
void everythingUnderAnotherKey(FarmKeeping&, const game::SaveStore&, const std::string& data) {
  game::JsonAES other;
  other.key = "anotherKey123456";
  ASSERT_TRUE(writeSet(game::SaveStore(data, other), richFarm()));
}
// White space after the Base64 text does no harm: the wallet loads and nothing is kept aside. The
// next damage adds one letter after the line break, and that is enough for a refusal.
void newlineAfterTheWallet(FarmKeeping&, const game::SaveStore&, const std::string& data) {
  writeBytes(data + "/duckUIdata.json", readBytes(data + "/duckUIdata.json") + "\r\n");
}
void junkAfterTheWallet(FarmKeeping&, const game::SaveStore&, const std::string& data) {
  writeBytes(data + "/duckUIdata.json", readBytes(data + "/duckUIdata.json") + "\nx");
}

// One bad duck keeps aside all four files of ducks and eggs, though only /chickdata.json was
// changed, while the wallet still loads. The long list leaves out /housefeeddata.json, in line
// with the damage matrix, where that file is never read.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        FileDamage{"a duck code outside the catalogue", badDuckCode,
                   {"/chicknum.json", "/eggNum.json", "/chickdata.json", "/eggdata.json"}, true},
        FileDamage{"the wallet under another key", walletUnderAnotherKey, {"/duckUIdata.json"}, false},
        FileDamage{"every file under another key", everythingUnderAnotherKey,
                   {"/J_savetime.json", "/chicknum.json", "/eggNum.json", "/chickdata.json",
                    "/eggdata.json", "/invendata.json", "/duckUIdata.json", "/housedata.json",
                    "/animalnum.json", "/island.json", "/medalcount.json", "/medallistdata1.json",
                    "/medallistdata2.json", "/medallistdata3.json", "/isHouseUpgrade.json",
                    "/has8HouseUpgrade.json", "/has20HouseUpgrade.json", "/itemNum.json",
                    "/itemdata2.json", "/cropnum.json", "/cropdata.json", "/treenum.json",
                    "/treedata.json", "/windmilldata.json", "/shopdata.json", "/boxdata.json",
                    "/boxposdata.json", "/collectdata.json", "/cafeCollectData.json"},
                   false},
        FileDamage{"a line break after the Base64 text", newlineAfterTheWallet, {}, true},
        FileDamage{"more than white space after it", junkAfterTheWallet, {"/duckUIdata.json"}, false}),
    ByWhat());

// 5. A clock set back since the last save.
TEST_F(FarmKeeping, AClockSetBackTakesNothingFromTheHouseOrTheDucks) {
  savedReturningFarm();  // saved at 10:00 on 1 May
  game::FarmScene& farm = buildFarm();
  farm.saveKeeper->utcNow = [] { return momentOf("2024-04-30T10:00:00Z"); };
  frame(0.0f);
  // One day is 24 * 3600 = 86400 s. The negative span is kept as measured, and the checks after it
  // show that coins and food did not follow it down.
  EXPECT_EQ(farm.saveKeeper->Totalsecond, -86400) << "measured as it is";
  EXPECT_TRUE(logged("the clock went back 86400 s since the last save; nothing is taken back"));
  EXPECT_DOUBLE_EQ(farm.saveKeeper->houseobj->getComponent<game::house>()->coin, 900.5);
  std::vector<float> food;
  for (engine::GameObject* member : farm.chickobjlist->children())
    if (!member->isDestroyed()) food.push_back(member->getComponent<game::duckCondition>()->fullfeed);
  EXPECT_THAT(food, ::testing::ElementsAre(1800.0f, 50.0f));

  farm.saveKeeper->utcNow = [] { return momentOf("2024-04-30T10:00:05Z"); };
  farm.saveKeeper->Save();
  // The new time is still earlier than the first saved one, and it is written all the same, so the
  // next load measures from the clock as it now runs.
  EXPECT_EQ(readSet(store())["/J_savetime.json"]["J_savetime"], "2024-04-30T10:00:05Z")
      << "the saved time follows the clock as usual";
}

// 6. A new farm killed before its first pause.
TEST_F(FarmKeeping, ANewFarmIsOnDiskFromItsFirstFrame) {
  game::FarmScene& first = buildFarm();
  frame();
  const Wallet startingWallet = walletOf(first);
  const std::vector<int> startingDucks = duckLevels(first);
  ASSERT_FALSE(startingDucks.empty());
  for (const std::string& name : passFileNames())
    EXPECT_TRUE(std::filesystem::exists(path(name))) << name;

  restartGame();  // killed: no pause, no quit
  game::FarmScene& again = buildFarm();
  frame();
  // A second new farm could have the same ducks and wallet, so equal values alone prove nothing. A
  // load time other than the minimum shows that a saved time was read.
  EXPECT_NE(again.saveKeeper->loadtime, game::SaveTime::minimum()) << "restored, not new";
  EXPECT_EQ(duckLevels(again), startingDucks);
  EXPECT_EQ(walletOf(again), startingWallet);
}

}  // namespace
}  // namespace startuptest

namespace startuptest {
namespace {

// Food runs out one fixed step at a time and may be saved a fraction below zero: that duck is
// the player's like any other, not a damaged file.
TEST_F(FarmKeeping, FoodSavedAFractionBelowZeroIsTakenAsHungry) {
  SavedSet set = richFarm();
  // Far smaller than the -1e38 of the damage matrix, which must be refused; a duck this little
  // below zero has to load with the rest.
  set.ducks[1].fullfeed = -0.012f;
  ASSERT_TRUE(writeSet(store(), set));
  settings().setInt(game::setting::firstStart, 1);
  game::FarmScene& farm = buildFarm();
  // A frame of zero length loads the farm without using up more food.
  frame(0.0f);
  EXPECT_THAT(duckLevels(farm), ::testing::ElementsAre(5, 9));
  EXPECT_FALSE(std::filesystem::exists(path("/chickdata.json.damaged")));
}

}  // namespace
}  // namespace startuptest

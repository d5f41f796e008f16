// Every save file of the passes against every kind of damage, through the real farm scene,
// with and without a backup of the last good set: nothing crashes; with a backup a refused file
// gives back the whole farm; without one the damaged bytes are kept aside before the next save
// writes over them; and a load with a fault never replaces the backup.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "ducks/duck_condition.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "farming/appletree.hpp"
#include "farming/seeditem.hpp"
#include "items/box/box.hpp"
#include "items/slot.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_files.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

// The order matters: nameOf indexes its table with the enumerator's value, and allCells counts
// from zero up to countSmaller. A new kind needs a name at the same place in that table and must
// stand before countSmaller, or the matrix passes it over.
enum class Damage {
  missing, empty, randomBytes, notBase64, plainJson, anotherKey, truncated, emptyObject,
  emptyList, number, null, outOfRange, countLarger, countSmaller
};

const char* nameOf(Damage d) {
  static const char* names[] = {"missing",     "empty",     "randomBytes", "notBase64", "plainJson",
                                "anotherKey",  "truncated", "emptyObject", "emptyList", "number",
                                "null",        "outOfRange", "countLarger", "countSmaller"};
  return names[static_cast<int>(d)];
}

// More medal records than any list holds, with counts no play makes.
std::string longMedalList(int count) {
  std::string text = "[";
  // The comma goes before every record but the first, so a count of 0 gives "[]" and a count of 2
  // gives one comma between two records.
  for (int i = 0; i < count; ++i)
    text += std::string(i > 0 ? "," : "") + R"({"nownum":-5,"percent":-50,"istrue":false,"rewardcheck":true})";
  return text + "]";
}

// The JSON an out-of-range file holds, per file.
const std::map<std::string, std::string>& outOfRangeTexts() {
  // The keys carry the leading slash, as the names from passFileNames do. damagedBytes looks them
  // up with at(), which throws for a name without an entry, so a new save file needs a text here
  // as well.
  static const std::map<std::string, std::string> texts = {
      {"/J_savetime.json", R"({"J_savetime":"the day after tomorrow"})"},
      {"/chicknum.json", R"({"chickNum":-1})"},
      {"/eggNum.json", R"({"eggNum":40})"},
      {"/chickdata.json",
       R"([{"duckcode":3,"ducklevel":5,"nowexp":7,"chickpos":{"x":1.5,"y":-2.0,"z":0.0},"fullfeed":-1e38,"chickOX":false},)"
       R"({"duckcode":1,"ducklevel":9,"nowexp":2,"chickpos":{"x":-1.0,"y":1.0,"z":0.0},"fullfeed":50.0,"chickOX":true}])"},
      {"/eggdata.json", R"([{"eggCode":4,"eggPos":{"x":1e9,"y":0.0,"z":0.0}}])"},
      {"/invendata.json", R"([{"itemOX":1,"itemcode":99999,"itemnum":5,"playeritem":2}])"},
      {"/duckUIdata.json", R"({"money":-5,"gem":77,"feed":321})"},
      {"/housedata.json", R"({"houselevel":3,"totalmoney":1e300})"},
      {"/housefeeddata.json", "[1e300,-5.0]"},
      {"/boxdata.json", R"([{"boxpos":{"x":0.0,"y":0.0,"z":0.0},"itemOX":1,"itemNum":5,"itemcode":99999,"playeritem":3}])"},
      {"/boxposdata.json", R"({"boxpos":{"x":1e9,"y":0.0,"z":0.0}})"},
      {"/animalnum.json", R"({"animal":2147483647})"},
      {"/island.json", R"({"island":2147483647})"},
      {"/medalcount.json", R"({"medalCount":-7})"},
      {"/medallistdata1.json", longMedalList(40)},
      {"/medallistdata2.json", longMedalList(40)},
      {"/medallistdata3.json", longMedalList(40)},
      {"/isHouseUpgrade.json", R"({"isHouseUpgrade":"maybe"})"},
      {"/has8HouseUpgrade.json", R"({"has8HouseUpgrade":2})"},
      {"/has20HouseUpgrade.json", R"({"has20HouseUpgrade":"yes"})"},
      {"/collectdata.json", R"([{"collectbool":"many","rewardbool":false}])"},
      {"/cafeCollectData.json", R"([{"collectbool":7,"rewardbool":false}])"},
      {"/itemNum.json", R"({"itemNum":-1})"},
      {"/itemdata2.json",
       R"([{"itemcode":7,"itempos":{"x":2.5,"y":-3.25,"z":-1.0},"itemangle":{"x":0.0,"y":180.0,"z":0.0}},)"
       R"({"itemcode":99999,"itempos":{"x":0.0,"y":0.0,"z":0.0},"itemangle":{"x":0.0,"y":0.0,"z":0.0}}])"},
      {"/cropnum.json", R"({"cropnum":99999})"},
      {"/cropdata.json", R"([{"itemcode":11,"time":10,"croppos":{"x":1e9,"y":0.0,"z":0.0}}])"},
      {"/treenum.json", R"({"treenum":-1})"},
      {"/treedata.json", R"([{"itemcode":7,"time":600,"treepos":{"x":5.5,"y":-2.0,"z":-3.0}}])"},
      {"/windmilldata.json",
       R"({"buildingpos":{"x":1e9,"y":0.0,"z":0.0},"buildingangle":{"x":0.0,"y":0.0,"z":0.0},"buildingLevel":0})"},
      {"/shopdata.json",
       R"({"buildingpos":{"x":0.0,"y":0.0,"z":0.0},"buildingangle":{"x":0.0,"y":0.0,"z":0.0},"buildingLevel":-3})"},
  };
  return texts;
}

// Each count file, its key, the list it counts, and the records the set holds in that list.
struct CountedList {
  const char* count;
  const char* key;
  const char* list;
  // Must agree with what richFarm puts in the list, because damagedBytes works from it: with 2
  // ducks the larger count is 2 + 3 = 5 and the smaller one 2 - 1 = 1.
  int saved;
};
constexpr CountedList kCountedLists[] = {{"/chicknum.json", "chickNum", "/chickdata.json", 2},
                                         {"/eggNum.json", "eggNum", "/eggdata.json", 0},
                                         {"/itemNum.json", "itemNum", "/itemdata2.json", 3},
                                         {"/cropnum.json", "cropnum", "/cropdata.json", 2},
                                         {"/treenum.json", "treenum", "/treedata.json", 1}};
// The pointer leads into the constant table above and stays good for the whole run. Any name that
// is not a count file gives nullptr, the counted lists themselves included.
const CountedList* countedListOf(const std::string& name) {
  for (const CountedList& counted : kCountedLists)
    if (name == counted.count) return &counted;
  return nullptr;
}
bool isCountFile(const std::string& name) { return countedListOf(name) != nullptr; }
// Counts and levels the game takes as written, however large: the herd and the island replay
// at most what the game can hold, the medal count and the medals index nothing.
bool takesAnyValue(const std::string& name) {
  // A search with rfind from position 0 can match only at the start, so the last condition is a
  // prefix test that takes in all three medal lists.
  return name == "/animalnum.json" || name == "/island.json" || name == "/medalcount.json" ||
         name.rfind("/medallistdata", 0) == 0;
}
// For these files refused() expects "{}" to load as a record; for the others, apart from
// /housefeeddata.json, it expects a refusal.
bool isRecordObject(const std::string& name) {
  return name == "/duckUIdata.json" || name == "/housedata.json" || name == "/boxposdata.json" ||
         name == "/windmilldata.json" || name == "/shopdata.json";
}

struct Cell {
  // Begins with a slash, since the tests append it straight to dataPath() and cellName cuts off
  // the first character.
  std::string file;
  Damage damage;
  bool withBackup;
};

std::string cellName(const ::testing::TestParamInfo<Cell>& info) {
  // Drops the slash and the extension, because gtest wants plain letters, digits and underscores
  // in a test name. In "/eggNum.json" the dot is at 7, so six characters from position 1 give
  // "eggNum", and a full name reads eggNum_empty_backup.
  std::string file = info.param.file.substr(1, info.param.file.find('.') - 1);
  return file + "_" + nameOf(info.param.damage) + (info.param.withBackup ? "_backup" : "_alone");
}

std::vector<Cell> allCells() {
  std::vector<Cell> cells;
  for (const std::string& file : passFileNames()) {
    for (int d = 0; d <= static_cast<int>(Damage::countSmaller); ++d) {
      const auto damage = static_cast<Damage>(d);
      // damagedBytes dereferences countedListOf(file) for these two kinds without a check, so only
      // count files may get them.
      if ((damage == Damage::countLarger || damage == Damage::countSmaller) && !isCountFile(file)) continue;
      // A list without records has no smaller count.
      if (damage == Damage::countSmaller && countedListOf(file) && countedListOf(file)->saved == 0) continue;
      for (bool backup : {true, false}) cells.push_back({file, damage, backup});
    }
  }
  return cells;
}

// What the farm holds that the files keep.
struct FarmValues {
  int money, gem, feed;
  int houseLevel;
  double houseCoins;
  std::vector<std::tuple<int, int, float>> ducks;  // code, level, food
  std::vector<std::pair<int, int>> inventory;      // code, count of each slot
  std::vector<std::string> placed;                 // template and place of each placed object
  std::vector<std::pair<std::string, float>> crops, trees;  // template and countdown
  std::vector<float> windmill;
  int houseAppearance;
  std::vector<std::pair<int, int>> box;            // code, count of each box place
  engine::Vec3 boxAt{};
  // Compares every member, the floats exactly. Two loads can match because startFarm gives both
  // the same clock and a frame of zero length, so countdowns and coins have had no time to drift
  // apart.
  friend bool operator==(const FarmValues&, const FarmValues&) = default;
};

// Reads the live scene objects and not the files, so a comparison shows what a load gave to the
// game. It has to run after startFarm's frame, which is where the load happens.
FarmValues valuesOf(game::FarmScene& farm) {
  FarmValues v{};
  // The three amounts are found by their place in the panel: child 3 holds the money, child 2 the
  // gems and child 1 the feed. Reordering the panel breaks these reads.
  v.money = farm.duckUIobj->child(3)->getComponent<game::money>()->moneynum;
  v.gem = farm.duckUIobj->child(2)->getComponent<game::Gem>()->gemnum;
  v.feed = farm.duckUIobj->child(1)->getComponent<game::feeding>()->feednum;
  const auto* coinHouse = farm.saveKeeper->houseobj->getComponent<game::house>();
  v.houseLevel = coinHouse->nowlevel;
  v.houseCoins = coinHouse->coin;
  for (engine::GameObject* member : farm.chickobjlist->children()) {
    // A destroyed object can still be among the children, so it is left out here and in the loops
    // over placed things, crops and trees.
    if (member->isDestroyed()) continue;
    const auto* duck = member->getComponent<game::duckCondition>();
    if (duck) v.ducks.emplace_back(duck->duckcode, duck->duckLevel, duck->fullfeed);
  }
  // All 18 slots go in, empty ones too, so an item that comes back in another slot makes the farms
  // differ.
  for (std::size_t i = 0; i < 18; ++i) {
    const auto* box = farm.inventory->child(i)->getComponent<game::slot>();
    v.inventory.emplace_back(box->itemcode, box->itemNum);
  }
  // Joins the name with x and y only, so a change in z goes unnoticed. std::to_string writes six
  // decimals, and smaller differences vanish as well.
  const auto where = [](const engine::GameObject& o) {
    const engine::Vec3 at = o.position();
    return o.name() + "@" + std::to_string(at.x) + "," + std::to_string(at.y);
  };
  for (engine::GameObject* placed : farm.itemlistobj->children())
    if (!placed->isDestroyed()) v.placed.push_back(where(*placed));
  for (engine::GameObject* crop : farm.cropitemlist->children())
    if (!crop->isDestroyed()) v.crops.emplace_back(where(*crop), crop->getComponent<game::seeditem>()->time);
  for (engine::GameObject* tree : farm.treeitemlist->children())
    if (!tree->isDestroyed()) v.trees.emplace_back(where(*tree), tree->getComponent<game::appletree>()->time);
  const engine::Vec3 mill = farm.saveKeeper->windmill->position();
  v.windmill = {mill.x, mill.y};
  v.houseAppearance = farm.state->houseLevel;
  // Without a box component the list stays empty, which still compares as unequal to a farm whose
  // box has places.
  if (const auto* storage = farm.saveKeeper->boxobjlist->getComponent<game::box>()) {
    for (const game::boxitem& place : storage->itemarray) v.box.emplace_back(place.itemcode, place.itemNum);
  }
  v.boxAt = farm.saveKeeper->boxobjlist->position();
  return v;
}

class DamagedFileMatrix : public StartupFixture, public ::testing::WithParamInterface<Cell> {
 protected:
  static game::JsonAES cipher() {
    game::JsonAES key;
    // The game's own content key, so that store() can write sets the farm reads and open files the
    // farm has written.
    key.key = sharedContent()->saveKey;
    return key;
  }
  game::SaveStore store() { return game::SaveStore(dataPath(), cipher(), &memory_); }
  game::FarmScene& startFarm() {
    settings().setInt(game::setting::firstStart, 1);
    game::FarmScene& farm = buildFarm();
    // The keeper has to get the memory files before the first frame, since that frame runs the
    // load pass.
    farm.saveKeeper->files = &memory_;
    // The same moment at which richFarm was saved, so no time has passed for the load to add to
    // coins, food or countdowns.
    farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:00:00Z"); };
    frame(0.0f);
    return farm;
  }
  std::string damagedBytes(const std::string& file, Damage damage) {
    const std::string path = dataPath() + file;
    const std::string good = memory_.files()[path];
    // Wraps a JSON text under the right key, so the file decodes and decrypts well and only its
    // content is at fault. This takes the damage past the envelope to the checks on the record
    // itself.
    const auto envelope = [&](const std::string& json) { return *store().storedForm(json, game::SaveForm::envelope); };
    switch (damage) {
      // The result is not used for a missing file; the test removes the entry instead of storing
      // empty bytes.
      case Damage::missing: return {};
      case Damage::empty: return "";
      case Damage::randomBytes: {
        // The fixed seed gives the same noise in every run, and the noise is as long as the good
        // file, so its length gives nothing away.
        std::mt19937 bits(7);
        std::string noise(good.size(), '\0');
        for (char& c : noise) c = static_cast<char>(bits() & 0xff);
        return noise;
      }
      case Damage::notBase64: return "%%% this is no envelope %%%";
      // The right record without its envelope. It must be refused all the same, although the text
      // itself would parse.
      case Damage::plainJson: return *store().readJsonText({file, game::SaveForm::envelope});
      case Damage::anotherKey: {
        game::JsonAES other;
        other.key = "someOtherKey0000";
        return *other.JsonEncrypt(*store().readJsonText({file, game::SaveForm::envelope}));
      }
      case Damage::truncated: return good.substr(0, good.size() / 2);
      case Damage::emptyObject: return envelope("{}");
      case Damage::emptyList: return envelope("[]");
      case Damage::number: return envelope("5");
      case Damage::null: return envelope("null");
      case Damage::outOfRange: return envelope(outOfRangeTexts().at(file));
      case Damage::countLarger: {
        const CountedList& counted = *countedListOf(file);
        return envelope(std::string("{\"") + counted.key + "\":" + std::to_string(counted.saved + 3) + "}");
      }
      case Damage::countSmaller: {
        const CountedList& counted = *countedListOf(file);
        return envelope(std::string("{\"") + counted.key + "\":" + std::to_string(counted.saved - 1) + "}");
      }
    }
    return {};
  }
  // Whether the game must refuse the damaged file (and so fall back or keep it aside).
  static bool refused(const std::string& file, Damage damage) {
    if (file == "/housefeeddata.json") return false;  // kept for the record, never read
    switch (damage) {
      case Damage::emptyObject: return !isRecordObject(file);
      case Damage::emptyList:
        // Both hold nothing then; an empty first medal list is an older farm's short list.
        return file != "/eggdata.json" && file != "/invendata.json" && file != "/medallistdata1.json";
      case Damage::outOfRange:
        return file != "/invendata.json" && !takesAnyValue(file);  // the inventory stops at it
      case Damage::countSmaller: return false;  // taken as written; the longer list is kept aside
      // Takes in missing and countLarger. A missing file counts as refused for the backup's sake,
      // but it has no bytes to keep, so the test leaves it out where it looks for the .damaged
      // copy.
      default: return true;
    }
  }

  // Belongs to the test and not to a farm scene, so it outlives restartGame and plays the disk
  // between two launches. Each farm only gets a pointer to it.
  game::MemorySaveFiles memory_;
};

TEST_P(DamagedFileMatrix, NeverCrashesNeverLosesARecoverableFile) {
  const Cell& c = GetParam();
  const std::string path = dataPath() + c.file;
  ASSERT_TRUE(writeSet(store(), richFarm()));
  FarmValues whole{};
  if (c.withBackup) {
    game::FarmScene& first = startFarm();
    whole = valuesOf(first);
    first.saveKeeper->Save();  // a good load goes to the backup at the next save
    restartGame();
  } else {
    game::MemorySaveFiles copy;
    copy.files() = memory_.files();
    // Both maps hold the same set at this point. The load works on one while the other waits
    // unchanged for the swap back, so the reference values are read without leaving a backup
    // behind.
    std::swap(copy.files(), memory_.files());
    whole = valuesOf(startFarm());
    std::swap(copy.files(), memory_.files());  // and forget everything that load wrote
    restartGame();
  }
  std::map<std::string, std::string> backupBefore;
  for (const auto& [name, bytes] : memory_.files())
    if (name.rfind(dataPath() + "/backup/", 0) == 0) backupBefore[name] = bytes;
  // Makes sure the cell starts as its name says, with a backup or without one, before anything is
  // damaged.
  ASSERT_EQ(backupBefore.empty(), !c.withBackup);

  const std::string bytes = damagedBytes(c.file, c.damage);
  if (c.damage == Damage::missing) {
    memory_.files().erase(path);
  } else {
    memory_.files()[path] = bytes;
  }

  game::FarmScene& farm = startFarm();
  // Taken before Save, so the values show the load alone.
  const FarmValues loaded = valuesOf(farm);
  farm.saveKeeper->Save();
  ASSERT_FALSE(farm.saveKeeper->lastSaveFailed());

  // refused() is already true for a missing file, except for /housefeeddata.json, which it never
  // refuses; the second condition brings that one in.
  if (c.withBackup && (refused(c.file, c.damage) || c.damage == Damage::missing)) {
    EXPECT_EQ(loaded, whole) << "the backup gives the whole farm back";
  }
  if (c.file == "/housefeeddata.json") {
    EXPECT_EQ(loaded, whole) << "never read";
  }
  if (refused(c.file, c.damage) && c.damage != Damage::missing) {
    ASSERT_TRUE(memory_.exists(path + ".damaged")) << "kept aside before the save";
    EXPECT_EQ(memory_.files()[path + ".damaged"], bytes);
  }
  if (c.damage == Damage::countSmaller) {
    const CountedList& counted = *countedListOf(c.file);
    const std::size_t want = static_cast<std::size_t>(counted.saved - 1);
    const std::string list = counted.list;
    // The field's object list also holds the ground under each crop. For /itemNum.json the wanted
    // number is 3 - 1 = 2, so with two crops four placed objects must be there. Eggs need no case,
    // since allCells gives an empty list no smaller count.
    const std::size_t got = list == "/chickdata.json"   ? loaded.ducks.size()
                            : list == "/cropdata.json"  ? loaded.crops.size()
                            : list == "/treedata.json"  ? loaded.trees.size()
                                                        : loaded.placed.size() - loaded.crops.size();  // less the ground under the crops
    EXPECT_EQ(got, want) << "the count decides";
    EXPECT_TRUE(memory_.exists(dataPath() + list + ".damaged")) << "the longer list is kept";
  }
  const bool fieldCount = c.file == "/itemNum.json" || c.file == "/cropnum.json" || c.file == "/treenum.json";
  // With a backup the check further up already asks for the whole farm. The duck and egg counts
  // are left out, as this rule holds for the field's lists only.
  if (c.damage == Damage::countLarger && !c.withBackup && fieldCount) {
    EXPECT_EQ(loaded, whole) << "the field's records up to the end of the list come back";
  }
  std::map<std::string, std::string> backupAfter;
  for (const auto& [name, kept] : memory_.files())
    if (name.rfind(dataPath() + "/backup/", 0) == 0) backupAfter[name] = kept;
  // A smaller count is not refused but is still a fault, so it is named apart. Without a backup
  // both maps must be empty, which shows that the damaged load did not become the first backup.
  // Other cells may renew the backup and are not compared.
  if (refused(c.file, c.damage) || c.damage == Damage::countSmaller) {
    EXPECT_EQ(backupAfter, backupBefore) << "a load with a fault keeps the old backup";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileMatrix, ::testing::ValuesIn(allCells()), cellName);

}  // namespace
}  // namespace startuptest

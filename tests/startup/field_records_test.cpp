// The field's records through the real farm scene: what the save pass writes for placed objects,
// crops, trees and the buildings, what the load pass brings back after a restart with the time
// away taken off, and what a damaged, short or missing file costs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "farming/appletree.hpp"
#include "farming/seeditem.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/records/field_data.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_writer.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

namespace savefile = game::savefile;

// Destroyed objects can still be listed as children, so counts would be too high without this
// filter. The parent's order is kept, and tests below rely on it when they pick an object by
// index.
std::vector<engine::GameObject*> staying(const engine::GameObject* parent) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* child : parent->children())
    if (!child->isDestroyed()) out.push_back(child);
  return out;
}

// Works on the result of staying(), so destroyed objects are left out here too and the order is
// the same.
std::vector<engine::GameObject*> tagged(const engine::GameObject* parent, const char* tag) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* child : staying(parent))
    if (child->compareTag(tag)) out.push_back(child);
  return out;
}

class FieldRecords : public StartupFixture {
 protected:
  // The saved set on disk, then a farm started on it `away` seconds after its save moment.
  game::FarmScene& loadFarm(const SavedSet& set, int away) {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a reference. A failed write is therefore reported while the farm
    // is still started.
    EXPECT_TRUE(writeSet(store(), set));
    return startAfter(away);
  }
  game::FarmScene& startAfter(int away) {
    // With 1 the farm is restored from its files. With 0, buildFarm() would lead to a new farm and
    // the set on disk would not be what the test looks at.
    settings().setInt(game::setting::firstStart, 1);
    game::FarmScene& farm = buildFarm();
    // The moment of the load is 10:00:00 plus `away`: 15 gives 10:00:15, and -3600 gives 09:00:00,
    // a clock set back by an hour.
    const game::SaveTime at = game::SaveTime::fromSeconds(*game::SaveTime::parseSeconds("2024-05-01T10:00:00Z") + away);
    // The clock has to be replaced before the first frame, because that frame runs the load pass,
    // which reads it. The moment is captured by value, so the function can outlive this call.
    farm.saveKeeper->utcNow = [at] { return at; };
    frame(0.0f);  // the load pass; the first frame's update runs with no time
    return farm;
  }
  std::string text(const game::SaveFile& file) { return store().readJsonText(file).value_or("<none>"); }
  static SavedSet fieldOnly(std::vector<game::cropdata> crops, std::vector<game::treedata> trees) {
    // Starting from the full set keeps the placed objects and the buildings valid. The crops and
    // trees are replaced, so their lists hold just what the test passes in.
    SavedSet set = richFarm();
    set.crops = std::move(crops);
    set.trees = std::move(trees);
    return set;
  }
};

// Crop growth classes: code 11 grows in 30 s, 13 in an hour (crops.json).
struct CropCase {
  const char* what;
  int code;
  int savedElapsed;
  int away;
  float remaining;  // countdown after the load
  bool ripe;
};

class CropRestore : public FieldRecords, public ::testing::WithParamInterface<CropCase> {};

// The countdown is the full time minus the saved time minus the time away: 30 - 10 - 15 = 5, and
// 3600 - 600 - 600 = 2400. A negative time away counts as none, so an hour set back leaves 30 - 10
// = 20.
TEST_P(CropRestore, TheTimeAwayAndTheSavedTimeComeOffTheFullGrowingTime) {
  const CropCase& c = GetParam();
  game::FarmScene& farm = loadFarm(fieldOnly({{c.code, c.savedElapsed, {-2.0f, -5.0f, -3.0f}}}, {}), c.away);
  const auto crops = staying(farm.cropitemlist);
  ASSERT_EQ(crops.size(), 1u);
  const auto* crop = crops[0]->getComponent<game::seeditem>();
  EXPECT_FLOAT_EQ(crop->time, c.remaining);
  // Ripe means a countdown below zero. At exactly 0 the crop is still growing, which is why the
  // case with 10 s saved and 20 s away expects false.
  EXPECT_EQ(crop->ripe(), c.ripe);
  // The "cropitem" tag has to agree with ripe() right after the load, without waiting for a later
  // frame.
  EXPECT_EQ(crops[0]->compareTag("cropitem"), c.ripe);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CropRestore,
    ::testing::Values(CropCase{"saved at 10 and 15 s away leaves 5 s", 11, 10, 15, 5.0f, false},
                      CropCase{"25 s left and 30 s away is ripe", 11, 5, 30, -5.0f, true},
                      CropCase{"exactly grown while away is not yet ripe", 11, 10, 20, 0.0f, false},
                      CropCase{"a clock set back neither grows nor shrinks the crop", 11, 10, -3600, 20.0f, false},
                      CropCase{"an hour crop ten minutes along, ten minutes away", 13, 600, 600, 2400.0f, false}),
    ByWhat());

// The file stores elapsed whole seconds and not the countdown. After 10.6 s the countdown stands
// at 30 - 10.6 = 19.4, and the 10.6 s are written as 10, with the fraction cut and not rounded up.
TEST_F(FieldRecords, ACropSavedTenAndAHalfSecondsAfterPlantingKeepsTenSeconds) {
  game::FarmScene& farm = loadFarm(fieldOnly({}, {}), 0);
  const engine::Vec3 ground = {-2.0f, -5.0f, -3.0f};
  engine::GameObject& planted = engine::instantiate(farm.cropdatalist->child(0)->prefab(), *farm.cropitemlist, ground);
  for (int i = 0; i < 106; ++i) frame(0.1f);  // 10.6 s
  // A tolerance is needed because 106 float steps of 0.1 add up with a small rounding error.
  EXPECT_NEAR(planted.getComponent<game::seeditem>()->time, 19.4f, 1e-3f);
  farm.saveKeeper->Save();
  EXPECT_EQ(text(savefile::cropnum), R"({"cropnum":1})");
  const std::vector<game::cropdata> want = {{11, 10, ground}};
  EXPECT_EQ(text(savefile::cropdata), game::SaveJsonWriter::toText(want));
}

// Watered ground shares its parent with the placed objects but has no record of its own. The load
// pass makes one piece under each of the two crops, so the list holds five objects while the saved
// count stays at three.
TEST_F(FieldRecords, RestoredCropsStandOnWateredGroundThatTheSaveDoesNotCount) {
  game::FarmScene& farm = loadFarm(richFarm(), 0);
  const auto ground = tagged(farm.itemlistobj, "wetbottom");
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_FLOAT_EQ(ground[0]->position().x, -2.0f);
  EXPECT_FLOAT_EQ(ground[0]->position().y, -5.0f);
  EXPECT_FLOAT_EQ(ground[1]->position().x, -3.5f);
  EXPECT_EQ(staying(farm.itemlistobj).size(), 3u + 2u);
  farm.saveKeeper->Save();
  // A walk that stopped at watered ground would have written no record after it.
  EXPECT_EQ(text(savefile::itemNum), R"({"itemNum":3})");
  EXPECT_EQ(text(savefile::itemdata2), game::SaveJsonWriter::toText(richFarm().placed));
}

// The full countdown is 10800 s, so a tree saved at 10790 has 10 s left. It must not bear right
// after the load, and 11 s of frames take it past the end.
TEST_F(FieldRecords, ATreeSavedBearingBearsAgainAtOnce) {
  // Grow a tree until it bears, save, restart with no time away.
  game::FarmScene& first = loadFarm(fieldOnly({}, {{59, 10790, {5.5f, -2.0f, -3.0f}}}), 0);
  auto* tree = staying(first.treeitemlist).at(0)->getComponent<game::appletree>();
  EXPECT_FALSE(tree->bearing());
  for (int i = 0; i < 110; ++i) frame(0.1f);  // 11 s
  ASSERT_TRUE(tree->bearing());
  first.saveKeeper->Save();
  const auto saved = nlohmann::json::parse(text(savefile::treedata));
  // The elapsed time goes on counting after the tree starts to bear. Were it cut off below 10800,
  // the restored countdown would begin above zero and the tree would have to wait again.
  EXPECT_GE(saved[0]["time"].get<int>(), 10800) << "an elapsed time of at least the full countdown";

  // From here on the pointers into the first farm must not be used. The second farm gets its tree
  // from the files just saved.
  restartGame();
  game::FarmScene& second = startAfter(0);
  // One ordinary frame after the load frame of zero length: "at once" in the test's name means
  // within this frame.
  frame(1.0f / 60.0f);
  const auto trees = staying(second.treeitemlist);
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_TRUE(trees[0]->getComponent<game::appletree>()->bearing());
}

// The saved 600 s and the 100 s away both come off the full countdown, which leaves 10100 s.
TEST_F(FieldRecords, ATreeCountsDownFromWhereItWasLessTheTimeAway) {
  game::FarmScene& farm = loadFarm(fieldOnly({}, {{59, 600, {5.5f, -2.0f, -3.0f}}}), 100);
  const auto* tree = staying(farm.treeitemlist).at(0)->getComponent<game::appletree>();
  EXPECT_FLOAT_EQ(tree->time, 10800.0f - 100.0f - 600.0f);
  EXPECT_FALSE(tree->bearing());
}

// Objects are created in the order of their records, so index 0 is the first record. The size is
// checked with GE because the watered ground under the crops stands in the same list.
TEST_F(FieldRecords, PlacedObjectsComeBackWhereTheyStoodAndTurnedAsTheyWere) {
  game::FarmScene& farm = loadFarm(richFarm(), 0);
  const auto placed = staying(farm.itemlistobj);
  ASSERT_GE(placed.size(), 3u);
  EXPECT_EQ(placed[0]->name(), "item7");
  EXPECT_FLOAT_EQ(placed[0]->position().x, 2.5f);
  EXPECT_FLOAT_EQ(placed[0]->position().y, -3.25f);
  EXPECT_FLOAT_EQ(placed[0]->localEulerAngles().y, 180.0f);
  EXPECT_EQ(placed[1]->name(), "item1");
  EXPECT_EQ(placed[2]->name(), "item30");
  // The windmill is not created from a record. The one already in the scene is moved and turned.
  EXPECT_FLOAT_EQ(farm.saveKeeper->windmill->position().x, -6.0f);
  EXPECT_FLOAT_EQ(farm.saveKeeper->windmill->localEulerAngles().y, 180.0f);
  EXPECT_EQ(farm.state->houseLevel, 2);
}

// With no time away and no time passing in the load frame, a save straight after the load has
// nothing to change. A difference in the text therefore points to a value that one of the two
// passes drops or alters.
TEST_F(FieldRecords, AFullFieldComesBackByteForByteThroughBothPasses) {
  const SavedSet saved = richFarm();
  game::FarmScene& farm = loadFarm(saved, 0);
  std::vector<std::string> before;
  const game::SaveFile files[] = {savefile::itemNum,  savefile::itemdata2, savefile::cropnum,
                                  savefile::cropdata, savefile::treenum,   savefile::treedata,
                                  savefile::windmilldata, savefile::shopdata};
  for (const game::SaveFile& file : files) before.push_back(text(file));
  // The files are removed after their texts are kept and before the save. Otherwise a file that
  // the save pass skipped would still hold its old text and compare equal.
  for (const game::SaveFile& file : files) std::filesystem::remove(dataPath() + std::string(file.name));
  farm.saveKeeper->Save();
  for (std::size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(text(files[i]), before[i]) << files[i].name;
}

// The new farm is stored during its first frame, with no call to Save() here. It starts with four
// pieces of watered ground but returns with two, since watered ground is not saved and comes back
// only with the two crops.
TEST_F(FieldRecords, TheStartingFarmStandsOnANewFarmAndAReloadClearsIt) {
  game::FarmScene& fresh = buildFarm();  // "firstStart" 0: a new farm
  frame(0.0f);
  EXPECT_EQ(tagged(fresh.itemlistobj, "item").size(), 3u) << "two fences and a bench";
  EXPECT_EQ(tagged(fresh.itemlistobj, "wetbottom").size(), 4u);
  EXPECT_EQ(staying(fresh.cropitemlist).size(), 2u);
  EXPECT_EQ(staying(fresh.treeitemlist).size(), 1u);
  // Its first save holds exactly that field, and a restart brings back that and nothing more.
  EXPECT_EQ(text(savefile::itemNum), R"({"itemNum":3})");
  EXPECT_EQ(text(savefile::cropnum), R"({"cropnum":2})");
  EXPECT_EQ(text(savefile::treenum), R"({"treenum":1})");
  restartGame();
  game::FarmScene& again = startAfter(0);
  frame();
  EXPECT_EQ(tagged(again.itemlistobj, "item").size(), 3u);
  EXPECT_EQ(tagged(again.itemlistobj, "wetbottom").size(), 2u) << "only under the crops";
  EXPECT_EQ(staying(again.cropitemlist).size(), 2u);
  EXPECT_EQ(staying(again.treeitemlist).size(), 1u);
}

// Damaged lists without a backup: what came before the bad record stays, nothing twice.
struct BadList {
  const char* what;
  game::SaveFile file;
  std::string json;
  std::size_t placed, crops, trees;  // what stands after the load
};

class BadFieldList : public FieldRecords, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadFieldList, StopsAtTheBadRecordAndKeepsWhatCameBefore) {
  const BadList& c = GetParam();
  ASSERT_TRUE(writeSet(store(), richFarm()));
  // Written after the full set, so that it replaces one good file and the rest stay as they were.
  ASSERT_TRUE(store().writeText(c.file, c.json));
  game::FarmScene& farm = startAfter(0);
  // Restored crops add watered ground to this list, so it is subtracted. In the case with one
  // restored crop the list holds 3 + 1 objects and the count is still 3.
  EXPECT_EQ(staying(farm.itemlistobj).size() - tagged(farm.itemlistobj, "wetbottom").size(), c.placed);
  EXPECT_EQ(staying(farm.cropitemlist).size(), c.crops);
  EXPECT_EQ(staying(farm.treeitemlist).size(), c.trees);
  // Pausing the app runs a save. The test looks for the damaged copy after it, when a new file may
  // have taken the old name.
  farm.saveKeeper->onApplicationPause(true);
  EXPECT_TRUE(std::filesystem::exists(dataPath() + std::string(c.file.name) + ".damaged")) << "kept aside";
}

// A place the load pass accepts, used for each generated record, so that in these lists the item
// code is what decides where the load stops.
const char* kPos = R"({"x":1.0,"y":-2.0,"z":-1.0})";
std::string placedRecord(int code) {
  std::string out = R"({"itemcode":)";
  out += std::to_string(code);
  out += R"(,"itempos":)";
  out += kPos;
  out += R"(,"itemangle":{"x":0.0,"y":0.0,"z":0.0}})";
  return out;
}
// A list of placed records of these codes, then `tail` (more records, with their commas).
std::string placedList(std::vector<int> codes, const std::string& tail = "") {
  std::string out = "[";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ",";
    out += placedRecord(codes[i]);
  }
  out += tail;
  out += "]";
  return out;
}

// Records are taken in order up to the first bad one. For codes 7, 99999, 8 the 7 stands and the
// good 8 after the bad record is not reached, so one object is left. A bad first record, as with
// code 59, leaves none. A count that is too large costs nothing already read: 9 announced and 3
// present still gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFieldList,
    ::testing::Values(
        BadList{"a code outside the catalogue", savefile::itemdata2,
                placedList({7, 99999, 8}), 1, 2, 1},
        BadList{"a seed code where a decoration belongs", savefile::itemdata2,
                placedList({20, 33, 7}), 1, 2, 1},
        BadList{"a tree code among the decorations", savefile::itemdata2,
                placedList({59, 7, 8}), 0, 2, 1},
        BadList{"a place far off the island", savefile::itemdata2,
                placedList({7, 8}, R"(,{"itemcode":9,"itempos":{"x":5000.0,"y":0.0,"z":0.0},"itemangle":{"x":0,"y":0,"z":0}})"),
                2, 2, 1},
        BadList{"a count larger than its list", savefile::itemNum, R"({"itemNum":9})", 3, 2, 1},
        BadList{"a crop code of no crop", savefile::cropdata,
                R"([{"itemcode":12,"time":1,"croppos":{"x":0,"y":-1,"z":-3}},{"itemcode":17,"time":1,"croppos":{"x":0,"y":-2,"z":-3}}])",
                3, 1, 1},
        BadList{"a decoration code among the trees", savefile::treedata,
                R"([{"itemcode":7,"time":1,"treepos":{"x":0,"y":-1,"z":-3}}])", 3, 2, 0},
        BadList{"a crop count larger than its list", savefile::cropnum, R"({"cropnum":3})", 3, 2, 1}),
    ByWhat());

// The count decides and not the list: the crop file still holds its two records. Without crops
// there is no watered ground either, so just the three placed objects remain.
TEST_F(FieldRecords, ACountOfZeroRestoresNothingOfItsList) {
  ASSERT_TRUE(writeSet(store(), richFarm()));
  ASSERT_TRUE(store().writeSingle(savefile::cropnum, "cropnum", 0));
  game::FarmScene& farm = startAfter(0);
  EXPECT_TRUE(staying(farm.cropitemlist).empty());
  EXPECT_EQ(staying(farm.itemlistobj).size(), 3u) << "and no watered ground for crops not there";
}

// Each field file missing on its own: its kind is not restored, everything else is.
struct MissingFile {
  game::SaveFile file;
  std::size_t placed, crops, trees;
  bool millMoved;
  int houseLevel;
};

class MissingFieldFile : public FieldRecords, public ::testing::WithParamInterface<MissingFile> {};

TEST_P(MissingFieldFile, CostsOnlyItsOwnKind) {
  const MissingFile& c = GetParam();
  ASSERT_TRUE(writeSet(store(), richFarm()));
  // Removed after the full set is written, so the other files are present and good.
  std::filesystem::remove(dataPath() + std::string(c.file.name));
  game::FarmScene& farm = startAfter(0);
  // The three placed objects do not share one tag. Adding up the three tags counts them without
  // the watered ground.
  EXPECT_EQ(tagged(farm.itemlistobj, "item").size() + tagged(farm.itemlistobj, "bigitem").size() +
                tagged(farm.itemlistobj, "road").size(),
            c.placed);
  EXPECT_EQ(staying(farm.cropitemlist).size(), c.crops);
  EXPECT_EQ(staying(farm.treeitemlist).size(), c.trees);
  EXPECT_EQ(farm.saveKeeper->windmill->position().x == -6.0f, c.millMoved);
  EXPECT_EQ(farm.state->houseLevel, c.houseLevel);
}

// MissingFile has no `what` text, so the test's name comes from the file name. The first character
// and everything from the dot on are dropped, because gtest accepts only letters, digits and
// underscores in such names.
std::string missingName(const ::testing::TestParamInfo<MissingFile>& info) {
  std::string name(info.param.file.name.substr(1));
  return name.substr(0, name.find('.'));
}

// A count and its list are needed together: losing either one costs all objects of that kind. The
// house level needs both building files, so a missing windmill file also leaves it at 0, while a
// missing shop file does not stop the windmill from being moved.
INSTANTIATE_TEST_SUITE_P(Files, MissingFieldFile,
                         ::testing::Values(MissingFile{savefile::itemNum, 0, 2, 1, true, 2},
                                           MissingFile{savefile::itemdata2, 0, 2, 1, true, 2},
                                           MissingFile{savefile::cropnum, 3, 0, 1, true, 2},
                                           MissingFile{savefile::cropdata, 3, 0, 1, true, 2},
                                           MissingFile{savefile::treenum, 3, 2, 0, true, 2},
                                           MissingFile{savefile::treedata, 3, 2, 0, true, 2},
                                           MissingFile{savefile::windmilldata, 3, 2, 1, false, 0},
                                           MissingFile{savefile::shopdata, 3, 2, 1, true, 0}),
                         missingName);

}  // namespace
}  // namespace startuptest

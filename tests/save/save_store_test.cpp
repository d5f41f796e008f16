
/*
 * Exercises the store that joins JSON, encryption and files. A write turns a value into text,
 * gives it the form its SaveFile asks for, either plain or encrypted and in Base64, and puts it in
 * the folder; a read goes the other way. Record and value reads report failure through tryLoad,
 * while writes return a result that tests as false. Most tests use a real temporary folder, and
 * the one about a full disk uses files in memory, where the space can run out at a chosen byte.
 */
#include "save/save_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/atomic_file.hpp"
#include "save/save_files.hpp"
#include "save/save_limits.hpp"
#include "save/temp_folder.hpp"
#include "save/test_records.hpp"

namespace game {
namespace {

using savetest::Duck;
using savetest::House;
using savetest::Wallet;

constexpr std::string_view kKey = "mintHarborQuill7";

class SaveStoreTest : public ::testing::Test {
 protected:
  // Builds a new store on each call, so a value read back has come through the folder and not from
  // anything the writing object remembered.
  SaveStore store() const { return SaveStore(folder.path(), JsonAES{std::string(kKey)}); }
  std::string onDisk(const SaveFile& file) const {
    return engine::readWholeFile(folder.path() + std::string(file.name)).value_or("<missing>");
  }
  void putOnDisk(const SaveFile& file, std::string_view content) const {
    // Goes around the store, so a test can plant content that the store itself would not write.
    // The names start with a slash, so none is added.
    std::ofstream(folder.path() + std::string(file.name), std::ios::binary) << content;
  }
  savetest::TempFolder folder;
};

TEST_F(SaveStoreTest, EnvelopeFileHoldsBase64OfTheCiphertextOnly) {
  // The text is 12 bytes, which padding brings to one 16-byte block, and Base64 turns that into
  // the 24 characters below. That leaves no room for a header or any other data in the file.
  ASSERT_TRUE(store().writeSingle(savefile::animalnum, "animal", 7));
  // The known answer of {"animal":7} under the default key (see json_aes_test.cpp).
  EXPECT_EQ(onDisk(savefile::animalnum), "bEmwiK8tQtx+Z/tkn8qfUQ==");
  EXPECT_EQ(store().readSingleInt(savefile::animalnum, "animal"), 7);
}

TEST_F(SaveStoreTest, PlainFileHoldsTheJsonTextItself) {
  ASSERT_TRUE(store().writeSingle(savefile::adNowNum, "adNowNum", 3));
  ASSERT_TRUE(store().writeSingle(savefile::J_Adsavetime, "J_Adsavetime",
                                  SaveTime::fromTicks(17145558151234567LL)));
  EXPECT_EQ(onDisk(savefile::adNowNum), R"({"adNowNum":3})");
  EXPECT_EQ(onDisk(savefile::J_Adsavetime), R"({"J_Adsavetime":"2024-05-01T09:30:15.1234567Z"})");
  EXPECT_EQ(store().readSingleInt(savefile::adNowNum, "adNowNum"), 3);
  EXPECT_EQ(store().readSingleTimestampSeconds(savefile::J_Adsavetime, "J_Adsavetime"),
            1714555815);
}

TEST_F(SaveStoreTest, RecordsAndListsRoundTripThroughTheEnvelope) {
  House house{2, 153.25, {1.5f, -2.25f, -5}, {0, 180, 0}};
  std::vector<Duck> ducks{{3, 5, 12, {1, 2, -1}, 1800, false}, {7, 1, 0, {}, 0.5f, true}};
  std::vector<double> feeds{360.0, 0.0, 125.5};
  ASSERT_TRUE(store().writeValue(savefile::housedata, house));
  ASSERT_TRUE(store().writeValue(savefile::chickdata, ducks));
  ASSERT_TRUE(store().writeValue(savefile::housefeeddata, feeds));

  House houseBack;
  store().readRecordInto(savefile::housedata, houseBack);
  EXPECT_EQ(houseBack, house);
  auto duckList = store().readArray(savefile::chickdata);
  Duck second;
  // A list is read as a whole and its records are then taken out one at a time, here the second
  // duck with its default position.
  SaveJsonReader::readElementInto(duckList, 1, second);
  EXPECT_EQ(second, ducks[1]);
  auto feedList = store().readArray(savefile::housefeeddata);
  EXPECT_EQ(SaveJsonReader::numberAt(feedList, 2), 125.5);
  EXPECT_EQ(store().readJsonText(savefile::housefeeddata), "[360.0,0.0,125.5]");
}

TEST_F(SaveStoreTest, EveryFailureStopsTheRoutineTheSameWay) {
  ASSERT_TRUE(store().writeSingle(savefile::island, "island", 3));
  // Differs from the fixture's key in the last character only.
  SaveStore otherKey(folder.path(), JsonAES{"mintHarborQuill8"});
  putOnDisk(savefile::eggNum, R"({"eggNum":1})");  // plain text where an envelope belongs
  // Sixteen characters are still valid Base64 but give only 12 bytes, less than one cipher block,
  // so decoding succeeds and decryption has to refuse it.
  putOnDisk(savefile::treenum, "bEmwiK8tQtx+Z/tk");  // cut short
  ASSERT_TRUE(store().writeValue(savefile::cropdata, std::vector<double>{1.0}));

  struct Case {
    std::string_view what;
    std::function<void()> load;
  };
  const Case cases[] = {
      {"missing", [&] { store().readSingleInt(savefile::chicknum, "chickNum"); }},
      {"plain text", [&] { store().readSingleInt(savefile::eggNum, "eggNum"); }},
      {"cut short", [&] { store().readSingleInt(savefile::treenum, "treenum"); }},
      {"another key", [&] { otherKey.readSingleInt(savefile::island, "island"); }},
      {"array for object", [&] { store().readObject(savefile::cropdata); }},
      {"object for array", [&] { store().readArray(savefile::island); }},
      {"wrong key name", [&] { store().readSingleInt(savefile::island, "Island"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    bool applied = false;
    auto outcome = tryLoad([&] {
      c.load();
      // Stands for the work a loading routine does after its read. The flag stays false only if
      // the failure leaves the routine before this line.
      applied = true;
    });
    EXPECT_FALSE(outcome.ok());
    EXPECT_FALSE(applied);
  }
}

TEST_F(SaveStoreTest, FailureReasonNamesTheFileButNeverTheKey) {
  SaveStore otherKey(folder.path(), JsonAES{"secretKeyText123"});
  ASSERT_TRUE(store().writeSingle(savefile::island, "island", 3));
  auto outcome = tryLoad([&] { otherKey.readSingleInt(savefile::island, "island"); });
  ASSERT_FALSE(outcome.ok());
  EXPECT_NE(outcome.reason().find("/island.json"), std::string::npos);
  // The reason is text meant to be shown, so key text in it would travel wherever the reason goes.
  EXPECT_EQ(outcome.reason().find("secretKeyText123"), std::string::npos);
}

TEST_F(SaveStoreTest, AWriteCutShortAnywhereLeavesTheOldFileReadable) {
  game::MemorySaveFiles memory;
  // The store is given a pointer to memory, which is declared first and therefore outlives it.
  const game::SaveStore inMemory("/data", game::JsonAES{}, &memory);
  ASSERT_TRUE(inMemory.writeValue(savefile::duckUIdata, Wallet{1200, 15, 30}));
  // Asks for the finished bytes without writing them, because the encrypted Base64 form is longer
  // than the JSON text and its size sets the number of rounds.
  const std::size_t newSize = inMemory.storedForm(game::SaveJsonWriter::toText(Wallet{1, 2, 3}),
                                                  game::SaveForm::envelope)->size();
  // Ends one byte short of the new size, so none of these writes can fit.
  for (std::size_t room = 0; room < newSize; ++room) {
    memory.failWritesAfter(static_cast<long long>(room));  // the disk fills up after `room` bytes
    EXPECT_FALSE(inMemory.writeValue(savefile::duckUIdata, Wallet{1, 2, 3})) << room;
    Wallet back;
    inMemory.readRecordInto(savefile::duckUIdata, back);
    EXPECT_EQ(back, (Wallet{1200, 15, 30})) << room;
    // The single remaining file is the old one; a temporary piece would make it two.
    EXPECT_EQ(memory.files().size(), 1u) << "no piece left behind at " << room;
  }
  // With room again the next save goes through as usual.
  memory.failWritesAfter(-1);
  ASSERT_TRUE(inMemory.writeValue(savefile::duckUIdata, Wallet{1, 2, 3}));
  Wallet back;
  inMemory.readRecordInto(savefile::duckUIdata, back);
  EXPECT_EQ(back, (Wallet{1, 2, 3}));
}

TEST_F(SaveStoreTest, WriteReplacesTheWholeFile) {
  // A long list followed by an empty one: overwriting in place without cutting the file would
  // leave the old tail after the "[]".
  ASSERT_TRUE(store().writeValue(savefile::housefeeddata, std::vector<double>(500, 1.5)));
  ASSERT_TRUE(store().writeValue(savefile::housefeeddata, std::vector<double>{}));
  EXPECT_EQ(store().readJsonText(savefile::housefeeddata), "[]");
}

TEST_F(SaveStoreTest, OnlyPlainNamesInsideTheDataFolder) {
  // A usable name is one slash followed by a plain file name: no second slash, no missing slash,
  // no empty name and no parent folder.
  const SaveFile outside[] = {{"/../escape.json", SaveForm::plain},
                              {"/sub/dir.json", SaveForm::plain},
                              {"noSeparator.json", SaveForm::plain},
                              {"/", SaveForm::plain},
                              {"/..", SaveForm::plain}};
  for (const auto& file : outside) {
    SCOPED_TRACE(std::string(file.name));
    EXPECT_FALSE(store().pathOf(file));
    EXPECT_FALSE(store().writeText(file, "{}"));
    // Reading refuses the name as well, so the check is not limited to writes.
    EXPECT_FALSE(tryLoad([&] { store().readObject(file); }).ok());
  }
  // This is where the first name would have landed if it had simply been joined to the folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() /
                                       "escape.json"));
  SaveStore trailing(folder.path() + "/", JsonAES{std::string(kKey)});
  // A folder given with a slash at its end must not lead to a double slash in the path.
  EXPECT_EQ(trailing.pathOf(savefile::island), folder.path() + "/island.json");
}

TEST_F(SaveStoreTest, OversizedFilesAreRefused) {
  const SaveFile big{"/big.json", SaveForm::plain};
  // Two bytes over the limit and still valid JSON, an empty array with blanks in it, so size is
  // the only ground for refusal.
  std::string huge = "[" + std::string(kMaxSaveFileBytes, ' ') + "]";
  EXPECT_FALSE(store().writeText(big, huge));
  // Planted directly, since the store has just refused to write it and the reading side needs its
  // own check.
  putOnDisk(big, huge);
  EXPECT_FALSE(store().readJsonText(big));
  EXPECT_FALSE(tryLoad([&] { store().readArray(big); }).ok());
}

TEST_F(SaveStoreTest, EveryGameFileNameIsUsable) {
  for (const auto& file : savefile::all) {
    SCOPED_TRACE(std::string(file.name));
    // Each name is written in the form its own entry asks for, so plain and encrypted files both
    // pass through here.
    ASSERT_TRUE(store().writeSingle(file, "n", 1));
    EXPECT_EQ(store().readSingleInt(file, "n"), 1);
  }
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  // Two entries sharing a name would make the count too low, and a leftover file would make it too
  // high.
  EXPECT_EQ(files, savefile::all.size());  // distinct names, no temporary files left behind
}

}  // namespace
}  // namespace game

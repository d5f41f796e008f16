// Random draws, the log sink, the data folder, atomic writes and the stored settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "support/engine_fixture.hpp"

namespace {

using testsupport::EngineFixture;
using testsupport::TempFolder;

// Checks the services that game code leans on: random draws, the log, the data folder with its
// atomic writes, the settings stored in it, opening addresses and work posted from other threads.
// The random, log and folder tests use those types directly, while the settings tests go through a
// whole game and restart it, so what they read afterwards has come from the disk. The log, its
// echo and the simulated crash are switched through free functions rather than through a game, so
// tests clear or restore them around their use.
TEST(RandomTest, RangeIsInclusiveAndRangeExclusiveLeavesTheTopOut) {
  engine::Random random(42);
  std::set<int> inclusive, exclusive;
  for (int i = 0; i < 2000; ++i) {
    inclusive.insert(random.range(1, 3));
    exclusive.insert(random.rangeExclusive(1, 3));
  }
  EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
  EXPECT_EQ(random.rangeExclusive(5, 5), 5);
  EXPECT_EQ(random.range(7, 7), 7);
}

// Draws fifty values from 1001 possible ones, so two unrelated runs practically cannot match by
// chance. It also moves the generator on by fifty draws, which the reseeding checks below depend
// on.
std::vector<int> drawsOf(engine::Random& random) {
  std::vector<int> draws;
  for (int i = 0; i < 50; ++i) draws.push_back(random.range(0, 1000));
  return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
  engine::Random a(7), b(7), other(8), unseeded;
  const std::vector<int> first = drawsOf(a);
  EXPECT_EQ(drawsOf(b), first);
  // A seed that were ignored would make these the same as well.
  EXPECT_NE(drawsOf(other), first);
  EXPECT_NE(drawsOf(unseeded), first);
  // Seeding again starts the same run again.
  a.seed(7);
  // By now a has made fifty draws, so equality means that seeding discards the position reached
  // and not only the seed.
  EXPECT_EQ(drawsOf(a), first);
  other.seed(7);
  EXPECT_EQ(drawsOf(other), first);
}

TEST(RandomTest, AScriptReturnsTheChosenValuesInOrder) {
  // The checks below count lines, so lines left by earlier tests have to go first.
  engine::clearLog();
  engine::setLogEcho(false);
  engine::Random random;
  // Each draw takes the next value, whichever range method asks. The 100 does not fit 1 to 20, so
  // it becomes 20 and logs the first line; the fourth draw finds the script empty, logs the second
  // and falls back to a value within its range.
  random.useScript({3, 1, 100});
  EXPECT_EQ(random.range(1, 3), 3);
  EXPECT_EQ(random.rangeExclusive(0, 10), 1);
  EXPECT_EQ(random.range(1, 20), 20) << "out of range is clamped";
  EXPECT_EQ(engine::logLines().size(), 1u);
  const int fallback = random.range(1, 6);
  EXPECT_GE(fallback, 1);
  EXPECT_LE(fallback, 6);
  EXPECT_EQ(engine::logLines().size(), 2u) << "running out is reported";
  engine::setLogEcho(true);
}

TEST(LogTest, LinesReachTheSinkExactly) {
  engine::clearLog();
  engine::log("아이템이 다 찼습니다.");
  engine::logError("broken");
  ASSERT_EQ(engine::logLines().size(), 2u);
  EXPECT_EQ(engine::logLines()[0].text, "아이템이 다 찼습니다.");
  EXPECT_FALSE(engine::logLines()[0].error);
  EXPECT_TRUE(engine::logLines()[1].error);
  EXPECT_TRUE(engine::logContains("broken"));
  // The search compares whole lines: "broke" is a part of "broken" and still does not match.
  EXPECT_FALSE(engine::logContains("broke"));
}

TEST(DataFolderTest, ResolvesExplicitThenEnvironment) {
  TempFolder a, b;
  ::setenv("DUCKISLE_DATA_DIR", b.path().c_str(), 1);
  // The environment variable is set at this point, so the result shows that an explicit path wins
  // over it.
  EXPECT_EQ(engine::DataFolder::resolve(a.path()).path(), a.path());
  EXPECT_EQ(engine::DataFolder::resolve(std::nullopt).path(), b.path());
  ::unsetenv("DUCKISLE_DATA_DIR");
}

TEST(DataFolderTest, JoinsTheGamesFileNamesAndReadsBackWhatItWrote) {
  TempFolder dir;
  // The test never creates "nested", so the folder class has to do it by the time of the write.
  // The trailing slash checks that joining gives a single slash, whether or not the file name
  // brings its own.
  engine::DataFolder folder(dir.path() + "/nested/");
  EXPECT_EQ(folder.file("/duckUIdata.json"), dir.path() + "/nested/duckUIdata.json");
  EXPECT_EQ(folder.file("x.json"), dir.path() + "/nested/x.json");
  EXPECT_FALSE(folder.read("/duckUIdata.json"));
  ASSERT_TRUE(folder.write("/duckUIdata.json", "{\"money\":5}"));
  EXPECT_EQ(folder.read("/duckUIdata.json").value(), "{\"money\":5}");
  EXPECT_TRUE(folder.exists("/duckUIdata.json"));
  EXPECT_TRUE(folder.remove("/duckUIdata.json"));
  EXPECT_FALSE(folder.exists("/duckUIdata.json"));
}

TEST(DataFolderTest, AnUnsetFolderReadsAndWritesNothing) {
  // The names begin with a slash, so using them as they stand would reach for the root of the file
  // system. An unset folder refuses instead.
  engine::DataFolder none;
  EXPECT_FALSE(none.write("/prefs.json", "{}"));
  EXPECT_FALSE(none.read("/prefs.json"));
  EXPECT_FALSE(none.exists("/prefs.json"));
}

TEST(AtomicWriteTest, ACrashBeforeTheRenameLeavesTheOldContentReadable) {
  TempFolder dir;
  engine::DataFolder folder(dir.path());
  ASSERT_TRUE(folder.write("/housedata.json", "old"));
  engine::simulateCrashBeforeRename(true);
  // The write reports failure, and the longer text would show if the old file had been overwritten
  // in place.
  EXPECT_FALSE(folder.write("/housedata.json", "new and longer"));
  engine::simulateCrashBeforeRename(false);
  EXPECT_EQ(folder.read("/housedata.json").value(), "old");
  // The next good write replaces it whole.
  ASSERT_TRUE(folder.write("/housedata.json", "new"));
  EXPECT_EQ(folder.read("/housedata.json").value(), "new");
}

class SettingsTest : public EngineFixture {};

TEST_F(SettingsTest, AChangeCutShortByACrashLeavesTheOldSettingsWhole) {
  game().settings().setInt("firstStart", 1);
  engine::simulateCrashBeforeRename(true);
  game().settings().setInt("isTutorial", 2);
  engine::simulateCrashBeforeRename(false);
  restart();
  // Each change is written at once, so firstStart was already on disk when the second write was
  // cut short.
  EXPECT_EQ(game().dataFolder().read("/prefs.json").value(), "{\"firstStart\":1}");
  EXPECT_FALSE(game().settings().foundDamaged());
}

TEST_F(SettingsTest, MissingKeysReadZeroAndValuesSurviveARestart) {
  auto& settings = game().settings();
  EXPECT_EQ(settings.getInt("isTutorial"), 0);
  // A missing key and a stored zero both read as 0; hasKey tells them apart.
  EXPECT_FALSE(settings.hasKey("isTutorial"));
  settings.setInt("isTutorial", 2);
  settings.setInt("firstStart", 1);
  settings.setInt("isUpdate", 80);
  // The removal has to reach the file as well, or 80 would come back after the restart.
  settings.deleteKey("isUpdate");
  restart();
  auto& again = game().settings();
  EXPECT_EQ(again.getInt("isTutorial"), 2);
  EXPECT_EQ(again.getInt("firstStart"), 1);
  EXPECT_TRUE(again.hasKey("firstStart"));
  EXPECT_FALSE(again.hasKey("isUpdate"));
  EXPECT_EQ(again.getInt("isUpdate"), 0);
}

TEST_F(SettingsTest, StoredAsOneFlatObjectOfIntegers) {
  game().settings().setInt("isTutorial", 2);
  game().settings().setInt("firstStart", 1);
  // isTutorial is set first but stored second: the text does not follow the order of the calls,
  // and here it is alphabetical.
  EXPECT_EQ(game().dataFolder().read("/prefs.json").value(), "{\"firstStart\":1,\"isTutorial\":2}");
}

TEST_F(SettingsTest, ADamagedFileReadsAsEmptyAndIsReplacedAtTheNextChange) {
  engine::setLogEcho(false);
  // Cut off after the comma. The first entry could still be made out, but a file that does not
  // parse is dropped whole.
  ASSERT_TRUE(game().dataFolder().write("/prefs.json", "{\"firstStart\":1,"));
  restart();
  EXPECT_FALSE(game().settings().hasKey("firstStart"));
  EXPECT_TRUE(logged("the stored settings are damaged; starting from empty settings"));
  EXPECT_TRUE(game().settings().foundDamaged());
  game().settings().setInt("isTutorial", 1);
  EXPECT_EQ(game().dataFolder().read("/prefs.json").value(), "{\"isTutorial\":1}");
  engine::setLogEcho(true);
}

TEST_F(SettingsTest, NonIntegerEntriesAreIgnored) {
  // The file parses, so its entries are judged one by one: b is text, c has a fraction, and d
  // exceeds 2147483647, the largest 32-bit integer. Skipping them leaves a intact.
  ASSERT_TRUE(game().dataFolder().write("/prefs.json", R"({"a":1,"b":"x","c":2.5,"d":99999999999})"));
  restart();
  EXPECT_EQ(game().settings().getInt("a"), 1);
  EXPECT_FALSE(game().settings().hasKey("b"));
  EXPECT_FALSE(game().settings().hasKey("c"));
  EXPECT_FALSE(game().settings().hasKey("d"));
}

TEST_F(SettingsTest, OnlyWebAddressesAreOpened) {
  engine::setLogEcho(false);
  EXPECT_TRUE(game().openUrl("https://example.org/app"));
  EXPECT_FALSE(game().openUrl("file:///etc/passwd"));
  EXPECT_FALSE(game().openUrl("javascript:alert(1)"));
  // Shows that the refused addresses never reached the backend, which the return values alone
  // would not prove.
  EXPECT_EQ(backend().urlsOpened(), (std::vector<std::string>{"https://example.org/app"}));
  engine::setLogEcho(true);
}

}  // namespace

namespace {

class PostTest : public testsupport::EngineFixture {};

TEST_F(PostTest, WorkFromAnotherThreadRunsOnTheGameThreadAtTheNextFrame) {
  makeScene();
  std::vector<std::string>& seen = notes();
  std::thread worker([this, &seen] { game().postToGameThread([&seen] { seen.push_back("reply"); }); });
  // Joining first means that the work is already queued and that no other thread can touch the
  // notes while they are read.
  worker.join();
  EXPECT_TRUE(seen.empty());
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"reply"}));
  frame();
  // A second frame finds the queue emptied, so posted work runs once.
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace

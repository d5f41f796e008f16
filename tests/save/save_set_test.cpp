// A save pass as one transaction: the set is committed whole, a crash at any step of the
// commit leaves a folder that start-up settles to the whole old set or the whole new set, and a
// disk that fills up at any byte leaves the old set untouched.
#include "save/save_set.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "save/save_files.hpp"

namespace {

using Folder = std::map<std::string, std::string>;

// Five characters long, which stageNew relies on when it cuts the folder off a path.
constexpr const char* kFolder = "/data";

// A folder in memory whose process dies at its `deathAt`-th change: that change is cut short
// (a file write keeps only half its bytes) and nothing after it happens.
class DyingFiles : public game::MemorySaveFiles {
 public:
  explicit DyingFiles(int deathAt) : deathAt_(deathAt) {}
  // The half file goes straight into the map, past the base class, so it stays behind as it would
  // after a crash in the middle of a write.
  bool writeDurable(const std::string& path, std::string_view bytes) override {
    if (dead()) return false;
    if (dies()) {
      files()[path] = std::string(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return MemorySaveFiles::writeDurable(path, bytes);
  }
  bool rename(const std::string& from, const std::string& to) override {
    // The order matters: dead() only looks, while dies() counts the change, so counting stops once
    // the process is gone. A rename or removal that dies has no effect at all.
    if (dead() || dies()) return false;
    return MemorySaveFiles::rename(from, to);
  }
  bool remove(const std::string& path) override {
    if (dead() || dies()) return false;
    return MemorySaveFiles::remove(path);
  }
  int changes() const { return changes_; }

 private:
  // With deathAt_ at 0, the first change raises the count to 1 and is cut short, and from then on
  // this is true. A negative deathAt_ means the process never dies.
  bool dead() const { return deathAt_ >= 0 && changes_ > deathAt_; }
  // Counts as it answers, so it must be called exactly once for each attempted change. With
  // deathAt_ at 3, the fourth change is the one cut short.
  bool dies() { return ++changes_ == deathAt_ + 1 && deathAt_ >= 0; }
  int deathAt_;
  int changes_ = 0;
};

Folder oldSet() {
  return {{"/data/J_savetime.json", "old time"}, {"/data/chicknum.json", "old 2"},
          {"/data/chickdata.json", "old ducks"}, {"/data/duckUIdata.json", "old wallet"}};
}

// Each text differs from its old counterpart and one file is added, so a folder that mixes the two
// sets equals neither.
Folder newSet() {
  return {{"/data/J_savetime.json", "new time!"}, {"/data/chicknum.json", "new 3"},
          {"/data/chickdata.json", "new ducks, one more"}, {"/data/duckUIdata.json", "new wallet"},
          {"/data/housedata.json", "a file the old set did not have"}};
}

void stageNew(game::SaveSetCommit& pass) {
  // Turns "/data/chicknum.json" into "/chicknum.json", the form with a leading slash that stage is
  // given. The map is sorted by path, so the files are staged in the same order every time.
  for (const auto& [path, bytes] : newSet()) pass.stage(path.substr(5), bytes);
}

TEST(SaveSetCommit, PutsTheWholeSetInPlaceAndLeavesNoPieceBehind) {
  game::MemorySaveFiles files;
  files.files() = oldSet();
  game::SaveSetCommit pass(kFolder, files);
  stageNew(pass);
  ASSERT_TRUE(pass.commit()) << pass.failure();
  // Comparing the whole map also shows that no staged piece and no commit record is left.
  EXPECT_EQ(files.files(), newSet());
  EXPECT_EQ(game::settleSaveSet(kFolder, files), game::SettledSet::untouched);
}

TEST(SaveSetCommit, ACrashAtAnyStepSettlesToTheWholeOldOrTheWholeNewSet) {
  int newSets = 0;
  int oldSets = 0;
  int steps = 0;
  {
    // A run that never dies, used to count how many changes a complete commit makes.
    DyingFiles counter(-1);
    counter.files() = oldSet();
    game::SaveSetCommit pass(kFolder, counter);
    stageNew(pass);
    ASSERT_TRUE(pass.commit());
    steps = counter.changes();
  }
  // Guards the loop below: with only a few changes it would prove little.
  ASSERT_GT(steps, 10);
  // The values below steps cut each change short once. The last value is never reached, so that
  // run commits completely.
  for (int death = 0; death <= steps; ++death) {
    DyingFiles dying(death);
    dying.files() = oldSet();
    game::SaveSetCommit pass(kFolder, dying);
    stageNew(pass);
    (void)pass.commit();

    // The relaunch: the folder as the crash left it, settled before anything reads it.
    game::MemorySaveFiles relaunch;
    // Only the folder's content is carried over. The new object has no death planned, so settling
    // can run to its end.
    relaunch.files() = dying.files();
    (void)game::settleSaveSet(kFolder, relaunch);
    const Folder& settled = relaunch.files();
    if (settled == newSet()) {
      ++newSets;
    } else {
      EXPECT_EQ(settled, oldSet()) << "a mixed set after dying at change " << death;
      ++oldSets;
    }
  }
  EXPECT_GT(oldSets, 0);
  EXPECT_GT(newSets, 0);
}

TEST(SaveSetCommit, ADiskThatFillsUpAtAnyByteLeavesTheOldSetUntouched) {
  // One folder serves all the rounds below, so a piece left by one failed pass would still be
  // there in the next comparison.
  game::MemorySaveFiles files;
  files.files() = oldSet();
  long long passBytes = 0;
  {
    game::MemorySaveFiles probe;
    probe.files() = oldSet();
    game::SaveSetCommit pass(kFolder, probe);
    stageNew(pass);
    ASSERT_TRUE(pass.commit());
    // The size of a complete pass, measured on a separate folder, sets the upper limit of the
    // loop.
    passBytes = probe.bytesWritten();
  }
  // Stops one byte short of a full pass, so a write has to fail in every round.
  for (long long room = 0; room < passBytes; ++room) {
    files.failWritesAfter(room);
    game::SaveSetCommit pass(kFolder, files);
    stageNew(pass);
    ASSERT_FALSE(pass.commit()) << room;
    EXPECT_NE(pass.failure().find("No space left on device"), std::string::npos) << pass.failure();
    ASSERT_EQ(files.files(), oldSet()) << "with room for " << room << " bytes";
  }
}

TEST(SettleSaveSet, PiecesWithoutACommitRecordAreThrownAway) {
  game::MemorySaveFiles files;
  files.files() = oldSet();
  files.files()["/data/chickdata.json.new"] = "half a new";
  // The record is cut off and still has its temporary name, so it does not count as a commit and
  // the staged piece beside it is dropped.
  files.files()["/data/savecommit.json.tmp"] = "{\"fil";
  EXPECT_EQ(game::settleSaveSet(kFolder, files), game::SettledSet::rolledBack);
  EXPECT_EQ(files.files(), oldSet());
}

TEST(SettleSaveSet, ARecordInPlaceFinishesTheRenamesThatWereLeft) {
  game::MemorySaveFiles files;
  files.files() = oldSet();
  files.files()["/data/J_savetime.json"] = "new time!";  // renamed before the crash
  files.files()["/data/chickdata.json.new"] = "new ducks, one more";
  // Names two files, but only the second still has a ".new" piece. Settling has to accept that the
  // first was already moved and go on to the other.
  files.files()["/data/savecommit.json"] = R"({"files":["/J_savetime.json","/chickdata.json"]})";
  EXPECT_EQ(game::settleSaveSet(kFolder, files), game::SettledSet::rolledForward);
  Folder expected = oldSet();
  expected["/data/J_savetime.json"] = "new time!";
  expected["/data/chickdata.json"] = "new ducks, one more";
  // The expected folder holds no record, so settling must also remove it once the renames are
  // done.
  EXPECT_EQ(files.files(), expected);
}

TEST(SettleSaveSet, ARecordNamingAPathOutsideTheFolderMovesNothing) {
  game::MemorySaveFiles files;
  files.files() = oldSet();
  // This is the folder, the name in the record and ".new" joined together, so the piece exists and
  // its absence cannot be what stops the move.
  files.files().emplace("/data/../etc.new", std::string(1, 'x'));
  files.files()["/data/savecommit.json"] = R"({"files":["/../etc"]})";
  (void)game::settleSaveSet(kFolder, files);
  EXPECT_FALSE(files.exists("/etc"));
  // The refused record is removed too, so the next start does not meet it again.
  EXPECT_FALSE(files.exists("/data/savecommit.json"));
}

}  // namespace

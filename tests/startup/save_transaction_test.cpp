// The save pass as one transaction, through the real farm scene: a disk that fills up at any
// byte of a pass leaves the saved farm untouched, says so once, and the next pass tries again;
// a pass cut short by a crash is finished or undone at the next start; the last set that loaded
// without a fault stands in for a file that does not load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/save_notice.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_set.hpp"
#include "startup/saved_set.hpp"
#include "startup/startup_fixture.hpp"

namespace startuptest {
namespace {

using Folder = std::map<std::string, std::string>;

class SaveTransaction : public StartupFixture {
 protected:
  static game::JsonAES gameCipher() {
    game::JsonAES cipher;
    cipher.key = sharedContent()->saveKey;
    return cipher;
  }
  game::SaveStore memoryStore(const std::string& folder) {
    return game::SaveStore(folder, gameCipher(), &memory_);
  }
  // The farm on the in-memory folder, started at `now` (its load pass has run on return).
  game::FarmScene& startFarm(const char* now = "2024-05-01T10:00:00Z") {
    settings().setInt(game::setting::firstStart, 1);
    game::FarmScene& farm = buildFarm();
    farm.saveKeeper->files = &memory_;
    farm.saveKeeper->utcNow = [now] { return momentOf(now); };
    frame(0.0f);
    return farm;
  }
  // The files of the set itself, without the backup folder.
  Folder setFiles() {
    Folder set;
    const std::string prefix = dataPath() + "/";
    for (const auto& [path, bytes] : memory_.files())
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
        set[path] = bytes;
    return set;
  }
  static int moneyOf(game::FarmScene& farm) {
    return farm.duckUIobj->child(3)->getComponent<game::money>()->moneynum;
  }
  bool loggedStartingWith(const std::string& start) const {
    for (const std::string& line : logTexts())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }

  game::MemorySaveFiles memory_;
};

TEST_F(SaveTransaction, ADiskFullAtAnyByteOfAPassKeepsTheSavedFarmAndSaysSoOnce) {
  ASSERT_TRUE(writeSet(memoryStore(dataPath()), richFarm()));
  game::FarmScene& farm = startFarm();
  int notices = 0;
  auto shown = farm.saveKeeper->saveFailed;
  farm.saveKeeper->saveFailed = [&] {
    ++notices;
    shown();
  };
  farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:20:00Z"); };
  farm.saveKeeper->Save();  // the first pass after the load also keeps the backup
  farm.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:30:00Z"); };
  const Folder before = setFiles();

  // How many bytes one whole pass writes.
  const Folder everything = memory_.files();
  memory_.failWritesAfter(1LL << 40);
  farm.saveKeeper->Save();
  const long long passBytes = memory_.bytesWritten();
  ASSERT_GT(passBytes, 1000);
  RecordProperty("passBytes", static_cast<int>(passBytes));
  memory_.files() = everything;

  for (long long room = 0; room < passBytes; ++room) {
    memory_.failWritesAfter(room);
    farm.saveKeeper->Save();
    ASSERT_EQ(setFiles(), before) << "with room for " << room << " of " << passBytes << " bytes";
    ASSERT_TRUE(farm.saveKeeper->lastSaveFailed());
    // Read at once: the log keeps only its latest lines, and every pass below adds one.
    if (room == 0) {
      EXPECT_TRUE(logged("the farm could not be saved: /J_savetime.json: cannot write " + dataPath() +
                         "/J_savetime.json.new: No space left on device"));
    }
  }
  EXPECT_EQ(notices, 1) << "told once, not at every pass";
  EXPECT_TRUE(loggedStartingWith("the farm could not be saved: /"));
  engine::GameObject* banner = farm.coverCanvas->findChild("SaveNotice/saveFailed");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeSelf());
  advance(game::SaveNotice::kShowSeconds + 0.1f);
  EXPECT_FALSE(banner->activeSelf());

  memory_.failWritesAfter(-1);  // room again: the next pass goes through
  farm.saveKeeper->Save();
  EXPECT_FALSE(farm.saveKeeper->lastSaveFailed());
  EXPECT_EQ(readSet(memoryStore(dataPath()))["/J_savetime.json"]["J_savetime"], "2024-05-01T10:30:00Z");
  memory_.failWritesAfter(0);
  farm.saveKeeper->Save();
  EXPECT_EQ(notices, 2) << "a new failure after a good pass is told again";
}

TEST_F(SaveTransaction, APassCutShortAfterItsCommitRecordIsFinishedBeforeTheLoadPass) {
  ASSERT_TRUE(writeSet(memoryStore(dataPath()), richFarm()));  // the old set: 123456 coins
  SavedSet newer = richFarm();
  newer.wallet.money = 777;
  newer.savedAt = "2024-05-01T10:05:00Z";
  // The new set as a pass leaves it just before its renames: every file beside its old one.
  game::MemorySaveFiles staging;
  ASSERT_TRUE(writeSet(game::SaveStore(dataPath(), gameCipher(), &staging), newer));
  std::string record = R"({"files":[)";
  for (const auto& [path, bytes] : staging.files()) {
    if (!path.ends_with(".json")) continue;
    const std::string name = path.substr(dataPath().size());
    // The time file was renamed into place just before the crash; the others wait.
    memory_.files()[name == "/J_savetime.json" ? path : path + ".new"] = bytes;
    record += (record.back() == '[' ? "\"" : ",\"") + name + "\"";
  }
  memory_.files()[dataPath() + "/savecommit.json"] = record + "]}";

  game::FarmScene& farm = startFarm("2024-05-01T10:05:00Z");
  EXPECT_EQ(moneyOf(farm), 777) << "the whole new set";
  for (const auto& [path, bytes] : memory_.files()) {
    EXPECT_FALSE(path.ends_with(".new")) << path;
    EXPECT_FALSE(path.ends_with("savecommit.json")) << path;
  }
  EXPECT_TRUE(logged("a save pass was cut short after its commit: the saved farm is complete"));
}

TEST_F(SaveTransaction, APassCutShortBeforeItsCommitRecordLeavesTheOldFarm) {
  ASSERT_TRUE(writeSet(memoryStore(dataPath()), richFarm()));
  memory_.files()[dataPath() + "/duckUIdata.json.new"] = "a new wallet, half written";
  memory_.files()[dataPath() + "/chickdata.json.new"] = "new ducks";
  game::FarmScene& farm = startFarm();
  EXPECT_EQ(moneyOf(farm), 123456);
  EXPECT_FALSE(memory_.exists(dataPath() + "/duckUIdata.json.new"));
  EXPECT_FALSE(memory_.exists(dataPath() + "/chickdata.json.new"));
  EXPECT_TRUE(logged("a save pass was cut short before its commit: the saved farm is kept as it was"));
}

TEST_F(SaveTransaction, AFullyGoodLoadKeepsABackupThatStandsInForADamagedFile) {
  ASSERT_TRUE(writeSet(memoryStore(dataPath()), richFarm()));
  game::FarmScene& first = startFarm();
  const Folder loaded = setFiles();
  const std::string backup = dataPath() + "/backup";
  EXPECT_FALSE(memory_.exists(backup + "/duckUIdata.json")) << "not at start-up, where it would cost time";
  first.saveKeeper->utcNow = [] { return momentOf("2024-05-01T10:20:00Z"); };
  first.saveKeeper->Save();  // the loaded set goes to the backup just before it is replaced
  for (const std::string& name : passFileNames()) {
    if (name == "/housefeeddata.json") continue;  // written for the record, read by nobody
    EXPECT_EQ(memory_.files()[backup + name], loaded.at(dataPath() + name)) << name;
  }

  // The wallet is damaged later; the next start takes it from the backup and keeps the damaged
  // one aside at the next save.
  const std::string damaged = "not an envelope at all";
  memory_.files()[dataPath() + "/duckUIdata.json"] = damaged;
  restartGame();
  game::FarmScene& again = startFarm();
  EXPECT_EQ(moneyOf(again), 123456);
  EXPECT_TRUE(logged("/duckUIdata.json: damaged or unreadable; loaded from the backup"));
  again.saveKeeper->Save();
  EXPECT_EQ(memory_.files()[dataPath() + "/duckUIdata.json.damaged"], damaged);
  EXPECT_EQ(readSet(memoryStore(dataPath()))["/duckUIdata.json"]["money"], 123456);
  EXPECT_NE(memory_.files()[backup + "/duckUIdata.json"], damaged)
      << "a load with a fault does not replace the backup";
}

}  // namespace
}  // namespace startuptest

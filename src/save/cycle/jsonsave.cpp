#include "save/cycle/jsonsave.hpp"

#include <string>

#include "common/farm_state.hpp"
#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/slot.hpp"
#include "save/cycle/saved_farm.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "save/save_set.hpp"

namespace game {
namespace {

constexpr std::string_view kSaveTimeKey = "J_savetime";

void removeChildren(engine::GameObject* parent) {
  if (parent == nullptr) return;
  // Removal waits for the end of the frame, so the list stays as it is while we walk it.
  for (engine::GameObject* child : parent->children()) parent->scene().destroy(*child);
}

// The scene's starting inventory holds a single item in the first slot; it makes way for the
// saved inventory. Only a stack can give a unit, so an empty first slot is left alone.
void spendFirstSlotUnit(engine::GameObject* inventory) {
  engine::GameObject* holder = inventory != nullptr ? inventory->child(0) : nullptr;
  slot* first = holder != nullptr ? holder->getComponent<slot>() : nullptr;
  if (first == nullptr || first->itemOX != 1 || first->itemNum < 1) return;
  first->ItemManager();
}

}  // namespace

void jsonsave::start() {
  // A save pass that a crash cut short is finished or undone before anything reads the files.
  settleSavedFarm(dataFolderPath(), saveFiles());
  engine::Settings& settings = game().settings();
  if (settings.getInt(setting::firstStart) != 0) {
    Load();
    return;
  }
  // "firstStart" 0 asks for a new farm (a first install, a replayed tutorial, or settings that
  // were lost). A farm already saved here is the player's: it is restored, never replaced.
  if (savedFarmExists(dataFolderPath(), saveFiles())) {
    engine::log("a saved farm was found where a new one was asked for: restoring it");
    settings.setInt(setting::firstStart, 1);
    Load();
    return;
  }
  startNewFarm();
}

void jsonsave::startNewFarm() {
  // A brand-new farm: the scene as built is the starting farm, and nothing is read.
  game().settings().setInt(setting::firstStart, 1);
  if (farm != nullptr) farm->medalcount = FarmState::kNewFarmMedalCount;
  farmReady_ = true;
  // Written at once, so that a farm killed before its first pause still has its starting ducks
  // at the next launch (the load pass clears the scene's own and finds nothing to restore).
  Save();
}

void jsonsave::onApplicationPause(bool pause) {
  if (pause) Save();
}

void jsonsave::onApplicationQuit() { Save(); }

void jsonsave::Load() {
  // Every routine stops itself on failure and keeps what it applied; the pass goes on. A file
  // that does not load is read from the backup of the last good set instead.
  const bool hadSavedFarm = savedFarmExists(dataFolderPath(), saveFiles());
  bool allGood = true;
  awayReport.clear();
  loading_ = true;
  loadHadFault_ = false;
  for (const LoadStep& step : loadPass()) {
    readNotes_.clear();
    const LoadOutcome outcome = (this->*step.routine)();
    for (const SaveReadNote& note : readNotes_) {
      allGood = false;
      if (note.fromBackup) engine::logError(note.reason + "; loaded from the backup");
      keepAside(note.name, note.reason);
    }
    if (!outcome.ok()) {
      allGood = false;
      noteStoppedRoutine(step, outcome);
    }
  }
  loading_ = false;
  farmReady_ = true;
  // The set that just loaded without a fault becomes the backup, written at the next save pass
  // (just before that pass replaces it) rather than here, where it would slow every start.
  backupPending_ = allGood && !loadHadFault_ && hadSavedFarm;
}

void jsonsave::keepAside(std::string name, std::string reason) {
  loadHadFault_ = true;
  if (!saveFiles().exists(dataFolderPath() + name)) return;
  std::erase_if(pendingKeepAside_, [&](const KeptAside& kept) { return kept.name == name; });
  pendingKeepAside_.push_back({std::move(name), std::move(reason)});
}

void jsonsave::noteStoppedRoutine(const LoadStep& step, const LoadOutcome& outcome) {
  // A missing file costs nothing to overwrite; one that is there but did not load is the only
  // copy of what the player had.
  for (const SaveFile& file : step.files) keepAside(std::string(file.name), outcome.reason());
  engine::logError("a save file did not load: " + outcome.reason());
}

std::pair<std::int32_t, nlohmann::json> jsonsave::readCountedList(
    const SaveStore& store, const SaveFile& list, const SaveFile& count, std::string_view key,
    const SaveStore::Check& check, std::int32_t most) {
  const auto fits = [most](const nlohmann::json& records) {
    return [most, size = records.size()](std::int32_t n) {
      return n >= 0 && n <= most && static_cast<std::size_t>(n) <= size;
    };
  };
  nlohmann::json records = store.readArray(list, check);
  try {
    return {store.readSingleInt(count, key, fits(records)), std::move(records)};
  } catch (const SaveLoadError& failure) {
    if (!loading_) throw;
    const SaveStore backup(backupFolderOf(dataFolderPath()), jsonAES, &saveFiles());
    try {
      nlohmann::json backupRecords = backup.readArray(list, check);
      const std::int32_t n = backup.readSingleInt(count, key, fits(backupRecords));
      readNotes_.push_back({std::string(list.name), failure.what(), true});
      return {n, std::move(backupRecords)};
    } catch (const SaveLoadError&) {
      throw failure;
    }
  }
}

void jsonsave::keepBackupOfLoadedSet() {
  // Every file of the load pass loaded without a fault: that set becomes the one to fall back
  // to. It is written with the same commit as a save pass, so it too is whole or untouched.
  SaveFiles& disk = saveFiles();
  SaveSetCommit backup(backupFolderOf(dataFolderPath()), disk);
  for (const LoadStep& step : loadPass()) {
    for (const SaveFile& file : step.files) {
      const auto bytes = disk.read(dataFolderPath() + std::string(file.name));
      if (bytes) backup.stage(std::string(file.name), *bytes);
    }
  }
  if (!backup.empty() && !backup.commit())
    engine::logError("the backup of the farm could not be kept: " + backup.failure());
}

void jsonsave::keepDamagedFilesAside() {
  SaveFiles& disk = saveFiles();
  for (const KeptAside& kept : pendingKeepAside_) {
    const auto bytes = disk.read(dataFolderPath() + kept.name);
    const std::string aside = kept.name + ".damaged";
    if (bytes && replaceFileAtomically(disk, dataFolderPath(), aside, *bytes)) {
      engine::logError("kept " + kept.name + " as " + aside + " (" + kept.reason + ")");
    } else {
      engine::logError("could not keep " + kept.name + " aside (" + kept.reason + ")");
    }
  }
  pendingKeepAside_.clear();
}

jsonsave::SaveResult jsonsave::Save() {
  // Before the farm is loaded, the scene holds its starting farm, not the player's.
  if (!farmReady_) return SaveResult::skipped;
  // While the box page is open its contents live in the page, not in the box: writing now
  // would lose them, so this pass is skipped (the next pause, quit or box opening saves).
  if (farm != nullptr && farm->boxOn) return SaveResult::skipped;
  keepDamagedFilesAside();
  if (backupPending_) {
    keepBackupOfLoadedSet();
    backupPending_ = false;
  }

  // The pass is one transaction: every routine stages its files, then the whole set is
  // committed, or nothing of it reaches the folder. A new record joins by adding its routine
  // to savePass() (jsonsave_passes.cpp) and writing through saveStore() as the others do.
  SaveSetCommit pass(dataFolderPath(), saveFiles());
  pass_ = &pass;
  std::string failure;
  for (SaveRoutine routine : savePass()) {
    if (!(this->*routine)()) {
      failure = "a file of the pass could not be formed";
      break;
    }
  }
  pass_ = nullptr;
  if (failure.empty() && !pass.commit()) failure = pass.failure();
  if (failure.empty()) {
    saveFailing_ = false;
    return SaveResult::written;
  }
  engine::logError("the farm could not be saved: " + failure);
  if (!saveFailing_ && saveFailed) saveFailed();
  saveFailing_ = true;
  return SaveResult::failed;
}

LoadOutcome jsonsave::initFarm() {
  removeChildren(chickobjlist);
  removeChildren(treeitemlist);
  removeChildren(itemlistobj);
  removeChildren(cropitemlist);
  spendFirstSlotUnit(inventory);
  return LoadOutcome::completed();
}

bool jsonsave::timesave() {
  savetime = utcNow();
  return saveStore().writeSingle(savefile::J_savetime, kSaveTimeKey, savetime);
}

LoadOutcome jsonsave::timeload() {
  loadtime = utcNow();
  return tryLoad([this] {
    const std::int64_t saved =
        saveStore().readSingleTimestampSeconds(savefile::J_savetime, kSaveTimeKey);
    savetime = SaveTime::fromSeconds(saved);
    timespan = timeBetween(savetime, loadtime);
    Totalsecond = offlineSeconds(timespan);
    awayReport.measured = true;
    awayReport.seconds = Totalsecond;
    if (Totalsecond < 0)
      engine::log("the clock went back " + std::to_string(-static_cast<std::int64_t>(Totalsecond)) +
                  " s since the last save; nothing is taken back");
  });
}

std::optional<std::string> jsonsave::jsontoAES(std::string_view jsonData) const {
  return jsonAES.JsonEncrypt(jsonData);
}

std::optional<std::string> jsonsave::AEStoJson(std::string_view jsonData) const {
  return jsonAES.JsonDecrypt(jsonData);
}

std::string jsonsave::dataFolderPath() const { return game().dataFolder().path(); }

SaveStore jsonsave::saveStore() const {
  SaveStore store(dataFolderPath(), jsonAES, &saveFiles());
  if (pass_ != nullptr) store.stageInto(pass_);
  if (loading_) store.fallBackTo(backupFolderOf(dataFolderPath()), &readNotes_);
  return store;
}

}  // namespace game

#pragma once
// The save keeper of the farm scene. When the farm starts it either marks a brand-new install
// as started or restores the whole farm from the save files (the load pass); whenever the app
// goes to the background or quits, and when the storage box opens, it writes every file again
// (the save pass). It also measures the time spent away, `Totalsecond`, for the restore
// routines of ducks, the coin house, crops and trees.
//
// Record routines live with their records (src/save/records/…): each is a member declared
// below and defined in its own source file. A load routine has the shape `LoadOutcome xload()`
// and catches its own failures (run its body in tryLoad); a save routine has the shape
// `bool xsave()` and returns false when its file could not be written, which ends the pass.
// A routine joins a pass by being listed at its step in jsonsave_passes.cpp, a load routine
// together with the files it reads.
//
// Nothing is written before the farm is ready: a pause or a quit that arrives before the load
// pass (or the set-up of a new farm) has run would write the scene's starting farm over the
// saved one.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/farm_state.hpp"
#include "save/cycle/away_report.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "save/cycle/offline_seconds.hpp"
#include "save/json_aes.hpp"
#include "save/records/restored_duck_food.hpp"
#include "save/save_files.hpp"
#include "save/save_load_error.hpp"
#include "save/save_store.hpp"
#include "save/save_time.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ItemAdder;
class box;
class SaveSetCommit;

class jsonsave : public engine::Component {
 public:
  using LoadRoutine = LoadOutcome (jsonsave::*)();
  using SaveRoutine = bool (jsonsave::*)();
  using Clock = std::function<SaveTime()>;

  // One step of the load pass: the routine and every save file it reads. When the routine
  // stops on a damaged file, those files are kept aside before the next save overwrites them.
  struct LoadStep {
    LoadRoutine routine;
    std::span<const SaveFile> files;
  };

  // --- scene references, set by the farm scene builder -------------------------------------
  engine::GameObject* itemlistobj = nullptr;    // parent of placed decorations, big items, roads
  engine::GameObject* itemdatalist = nullptr;   // item catalogue: code n at position n-1
  engine::GameObject* cropitemlist = nullptr;   // parent of the planted crops
  engine::GameObject* cropdatalist = nullptr;   // crop templates: code n at position n-11
  engine::GameObject* treeitemlist = nullptr;   // parent of the fruit trees
  engine::GameObject* chickdatalist = nullptr;  // duck catalogue: code n at position n-1
  engine::GameObject* chickobjlist = nullptr;   // every duck and egg lying on the field
  engine::GameObject* eggManager = nullptr;
  engine::GameObject* inventory = nullptr;      // inventory panel; first 18 children are slots
  ItemAdder* raycamera = nullptr;               // the touch dispatcher's Additem
  engine::GameObject* houseobj = nullptr;       // the coin house
  engine::GameObject* housebody = nullptr;      // the house building on the field
  engine::GameObject* boxobjlist = nullptr;     // the storage box on the field
  engine::GameObject* duckUIobj = nullptr;      // heads-up display; its counters are found through walletOf
  engine::GameObject* buttonfolder = nullptr;   // duck collection page
  engine::GameObject* cafeFolder = nullptr;     // café collection page
  engine::GameObject* medallist1 = nullptr;
  engine::GameObject* medallist2 = nullptr;
  engine::GameObject* medallist3 = nullptr;
  engine::GameObject* shop1 = nullptr;
  engine::GameObject* shop2 = nullptr;
  engine::GameObject* shop3 = nullptr;
  engine::GameObject* achieve = nullptr;        // holder of the three house-upgrade flags
  std::int32_t ducknum = 0;
  std::int32_t islandlevel = 0;                 // island level last saved or loaded
  engine::GameObject* animalUp = nullptr;       // the herd size control
  engine::GameObject* islandup = nullptr;       // the island level-up control
  engine::GameObject* windmill = nullptr;
  engine::GameObject* shop = nullptr;
  JsonAES jsonAES;                              // the save-file cipher
  TimeSpan timespan{};                          // the time away as measured at the last load
  SaveTime savetime;                            // moment of the last save
  SaveTime loadtime;                            // moment of the current load (UTC)
  std::int32_t Totalsecond = 0;                 // time away in whole seconds; 0 until measured

  // --- our own wiring ----------------------------------------------------------------------
  FarmState* farm = nullptr;  // the scene's class-wide values (medal count, box open flag)
  Clock utcNow = &SaveTime::nowUtc;  // tests set the clock
  SaveFiles* files = nullptr;        // where the data folder lives; null: the disk
  // Watered ground, made again under every restored crop (it keeps no record of its own), and
  // the depth it lies at.
  engine::PrefabPtr wateredGround;
  float wateredGroundDepth = -2.0f;
  // Told when a save pass fails after one that did not (the player hears of it once).
  std::function<void()> saveFailed;

  // --- life cycle --------------------------------------------------------------------------
  void start() override;  // first start or the load pass
  void onApplicationPause(bool pause) override;
  void onApplicationQuit() override;

  // --- the passes --------------------------------------------------------------------------
  // How a save pass ended: every file written, nothing written because the farm is not ready or
  // the box page is open, or stopped by a file that could not be written.
  enum class SaveResult { written, skipped, failed };

  void Load();
  SaveResult Save();
  LoadOutcome initFarm();
  [[nodiscard]] bool timesave();
  LoadOutcome timeload();

  // The steps of each pass, in their fixed order (jsonsave_passes.cpp).
  static std::span<const LoadStep> loadPass();
  static std::span<const SaveRoutine> savePass();

  // --- the store ---------------------------------------------------------------------------
  std::optional<std::string> jsontoAES(std::string_view jsonData) const;
  std::optional<std::string> AEStoJson(std::string_view jsonData) const;
  // The data folder of this game under this keeper's cipher. During a save pass it stages into
  // the pass; during the load pass it falls back to the backup of the last good set.
  SaveStore saveStore() const;
  SaveFiles& saveFiles() const { return files != nullptr ? *files : diskSaveFiles(); }
  std::string dataFolderPath() const;
  // Whether the last save pass failed (the previous set is then still the one on disk).
  bool lastSaveFailed() const { return saveFailing_; }

  // True once the load pass or the set-up of a new farm has run; until then Save does nothing.
  bool farmReady() const { return farmReady_; }
  // The time away as the catch-up of ducks and the coin house uses it: a clock set back since
  // the last save counts as no time away rather than as time to take back.
  std::int32_t awayForCatchUp() const { return Totalsecond > 0 ? Totalsecond : 0; }

  // A file whose load routine stopped, waiting to be kept as "<name>.damaged" before the first
  // save pass after the load.
  struct KeptAside {
    std::string name;
    std::string reason;
  };
  const std::vector<KeptAside>& pendingKeepAside() const { return pendingKeepAside_; }

  // --- record routines (defined with their records) ----------------------------------------
  // Wallet, coin house, ducks and eggs on the field (records/duck_house_records.cpp).
  [[nodiscard]] bool duckUIsave();
  LoadOutcome duckUIload();
  [[nodiscard]] bool housesave();
  LoadOutcome houseload();
  [[nodiscard]] bool chicksave();
  LoadOutcome chickload();
  // Written by chickload for every duck it brings back, credited by houseload.
  RestoredDuckFoodList restoredDuckFood;
  // What the load pass worked out about the time away, for the welcome-back page. Cleared at
  // the start of every load pass; each restore that advances something with the time away adds
  // its findings with one awayReport.add(...) line.
  AwayReport awayReport;
  // Inventory (records/inventory_records.cpp).
  [[nodiscard]] bool invensave();
  LoadOutcome invenload();
  // Storage box: its places and where it stands (records/box_records.cpp).
  [[nodiscard]] bool boxsave();
  LoadOutcome boxload();
  [[nodiscard]] bool boxPosSave();
  LoadOutcome boxPosLoad();
  // The places of a checked box list go into the box, place by place.
  void putPlaces(box& storage, const nlohmann::json& list) const;
  // Achievements, house-step flags, herd size and island level (records/progress_records.cpp).
  [[nodiscard]] bool medalsave();
  LoadOutcome medalload();
  [[nodiscard]] bool houseUpgradeCheckSave();
  LoadOutcome houseUpgradeCheckLoad();
  [[nodiscard]] bool animalnumsave();
  LoadOutcome animalnumload();
  [[nodiscard]] bool islandsave();
  LoadOutcome islandload();
  // The collection book's two pages.
  [[nodiscard]] bool collectbooksave();
  LoadOutcome collectbookload();
  // Placed objects, crops, trees and the two movable buildings (records/field_records.cpp).
  [[nodiscard]] bool itemsave();
  LoadOutcome itemload();
  [[nodiscard]] bool cropsave();
  LoadOutcome cropload();
  [[nodiscard]] bool treesave();
  LoadOutcome treeload();
  [[nodiscard]] bool buildingsave();
  LoadOutcome buildingload();
  // The shop's lock files, in neither pass (the shop sets its locks itself).
  [[nodiscard]] bool shopsave();
  LoadOutcome shopload();

 private:
  void startNewFarm();
  void noteStoppedRoutine(const LoadStep& step, const LoadOutcome& outcome);
  void keepDamagedFilesAside();
  void keepAside(std::string name, std::string reason);
  void keepBackupOfLoadedSet();
  // A list and the count file beside it, read and checked as a pair: a count that does not fit
  // its list makes the backup's pair stand in, whichever of the two was damaged.
  std::pair<std::int32_t, nlohmann::json> readCountedList(const SaveStore& store, const SaveFile& list,
                                                          const SaveFile& count, std::string_view key,
                                                          const SaveStore::Check& check,
                                                          std::int32_t most);

  // The records of a field list to restore: the checked pair (or the backup's); when neither
  // passes, this folder's records as far as its count and list go, with `refused` set to why
  // the routine must stop after them.
  std::vector<nlohmann::json> fieldRecordList(const SaveStore& store, const SaveFile& list, const SaveFile& count,
                                              std::string_view key, const SaveStore::Check& check,
                                              std::int32_t most, std::string& refused);

  bool farmReady_ = false;
  bool saveFailing_ = false;
  bool loading_ = false;
  bool loadHadFault_ = false;
  bool backupPending_ = false;  // the loaded set goes to the backup at the next save pass  // something of the current load pass was refused or kept aside
  SaveSetCommit* pass_ = nullptr;
  mutable std::vector<SaveReadNote> readNotes_;  // filled through copies of the store
  std::vector<KeptAside> pendingKeepAside_;
};

}  // namespace game

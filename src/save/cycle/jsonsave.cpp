#include "save/cycle/jsonsave.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/slot.hpp"
#include "save/cycle/saved_farm.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr std::int32_t kNewFarmMedalCount = 2;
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
  engine::Settings& settings = game().settings();
  if (settings.getInt(setting::firstStart) != 0) {
    Load();
    return;
  }
  // "firstStart" 0 asks for a new farm (a first install, a replayed tutorial, or settings that
  // were lost). A farm already saved here is the player's: it is restored, never replaced.
  if (savedFarmExists(game().dataFolder())) {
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
  if (farm != nullptr) farm->medalcount = kNewFarmMedalCount;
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
  // Every routine stops itself on failure and keeps what it applied; the pass goes on.
  for (const LoadStep& step : loadPass()) {
    const LoadOutcome outcome = (this->*step.routine)();
    if (!outcome.ok()) noteStoppedRoutine(step, outcome);
  }
  farmReady_ = true;
}

void jsonsave::noteStoppedRoutine(const LoadStep& step, const LoadOutcome& outcome) {
  const engine::DataFolder& folder = game().dataFolder();
  for (const SaveFile& file : step.files) {
    // A missing file costs nothing to overwrite; one that is there but did not load is the only
    // copy of what the player had.
    if (!folder.exists(file.name)) continue;
    std::erase_if(pendingKeepAside_, [&](const KeptAside& kept) { return kept.name == file.name; });
    pendingKeepAside_.push_back({std::string(file.name), outcome.reason()});
  }
  engine::logError("a save file did not load: " + outcome.reason());
}

void jsonsave::keepDamagedFilesAside() {
  const engine::DataFolder& folder = game().dataFolder();
  for (const KeptAside& kept : pendingKeepAside_) {
    const auto bytes = folder.read(kept.name);
    const std::string aside = kept.name + ".damaged";
    if (bytes && folder.write(aside, *bytes)) {
      engine::logError("kept " + kept.name + " as " + aside + " (" + kept.reason + ")");
    } else {
      engine::logError("could not keep " + kept.name + " aside (" + kept.reason + ")");
    }
  }
  pendingKeepAside_.clear();
}

void jsonsave::Save() {
  // Before the farm is loaded, the scene holds its starting farm, not the player's.
  if (!farmReady_) return;
  // While the box page is open its contents live in the page, not in the box: writing now
  // would lose them, so this pass is skipped (the next pause, quit or box opening saves).
  if (farm != nullptr && farm->boxOn) return;
  keepDamagedFilesAside();
  for (SaveRoutine routine : savePass()) {
    // A file that cannot be written ends the pass there; later files keep their old content.
    if (!(this->*routine)()) return;
  }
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

SaveStore jsonsave::saveStore() const { return SaveStore(game().dataFolder().path(), jsonAES); }

}  // namespace game

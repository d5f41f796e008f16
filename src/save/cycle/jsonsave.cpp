#include "save/cycle/jsonsave.hpp"

#include "common/farm_state.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/slot.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"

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
  engine::Settings& settings = game().settings();
  if (settings.getInt(setting::firstStart) != 0) {
    Load();
    return;
  }
  // A brand-new farm: the scene as built is the starting farm, and nothing is read.
  settings.setInt(setting::firstStart, 1);
  if (farm != nullptr) farm->medalcount = FarmState::kNewFarmMedalCount;
}

void jsonsave::onApplicationPause(bool pause) {
  if (pause) Save();
}

void jsonsave::onApplicationQuit() { Save(); }

void jsonsave::Load() {
  // Every routine stops itself on failure and keeps what it applied; the pass goes on.
  for (LoadRoutine routine : loadPass()) (void)(this->*routine)();
}

void jsonsave::Save() {
  // While the box page is open its contents live in the page, not in the box: writing now
  // would lose them, so this pass is skipped (the next pause, quit or box opening saves).
  if (farm != nullptr && farm->boxOn) return;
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

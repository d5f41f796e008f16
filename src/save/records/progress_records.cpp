// The save keeper's routines for the achievements, the house-step flags, the herd size and the
// island level, and the shop's lock files.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fmt/format.h>
#include <vector>

#include "common/farm_state.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "engine/core/log.hpp"
#include "eggs/collection/collection_book.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "engine/scene/game_object.hpp"
#include "items/shop/pur_button.hpp"
#include "progress/island/levelupbutton.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/progress_data.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr std::array<std::size_t, 3> kListSizes{18, 12, 6};

// The medals of one list, in child order.
std::vector<medal*> medalsOf(const engine::GameObject* list) {
  std::vector<medal*> medals;
  if (list == nullptr) return medals;
  for (const engine::GameObject* child : list->children())
    if (auto* one = child->getComponent<medal>()) medals.push_back(one);
  return medals;
}

medal& medalAt(const std::vector<medal*>& medals, std::size_t index) {
  if (index >= medals.size()) throw SaveLoadError("a medal list is shorter than its file");
  return *medals[index];
}

void restoreMedal(medal& one, const medaldata& record) {
  one.nownum = record.nownum;
  one.percentage = record.percent;
  one.istrue = record.istrue;
  one.rewardcheck = record.rewardcheck;
}

template <class C>
C* componentOn(const engine::GameObject* holder) {
  return holder != nullptr ? holder->getComponent<C>() : nullptr;
}

}  // namespace

bool jsonsave::medalsave() {
  const SaveStore store = saveStore();
  const std::int32_t count = farm != nullptr ? farm->medalcount : 0;
  if (!store.writeSingle(savefile::medalcount, "medalCount", count)) return false;
  const std::array<engine::GameObject*, 3> lists{medallist1, medallist2, medallist3};
  for (std::size_t list = 0; list < lists.size(); ++list) {
    const std::vector<medal*> medals = medalsOf(lists[list]);
    std::vector<medaldata> records;
    for (std::size_t i = 0; i < kListSizes[list] && i < medals.size(); ++i)
      records.push_back({medals[i]->nownum, medals[i]->percentage, medals[i]->istrue, medals[i]->rewardcheck});
    if (!store.writeValue(savefile::medalLists[list], records)) return false;
  }
  return true;
}

LoadOutcome jsonsave::medalload() {
  const LoadOutcome outcome = tryLoad([this] {
    const SaveStore store = saveStore();
    const std::int32_t count = store.readSingleInt(savefile::medalcount, "medalCount");
    if (farm != nullptr) farm->medalcount = count;

    // An older farm may have saved a shorter first list: what it holds is restored, the rest
    // keep their scene values, and the other two lists are read as usual.
    const nlohmann::json first = store.readArray(savefile::medallistdata1);
    const LoadOutcome firstList = tryLoad([&] {
      const std::vector<medal*> medals = medalsOf(medallist1);
      for (std::size_t i = 0; i < kListSizes[0]; ++i) {
        medaldata record;
        SaveJsonReader::readElementInto(first, i, record);
        restoreMedal(medalAt(medals, i), record);
      }
    });
    if (!firstList) engine::log(firstList.reason());

    const std::array<engine::GameObject*, 2> rest{medallist2, medallist3};
    for (std::size_t list = 1; list < 3; ++list) {
      const nlohmann::json saved = store.readArray(savefile::medalLists[list]);
      const std::vector<medal*> medals = medalsOf(rest[list - 1]);
      for (std::size_t i = 0; i < kListSizes[list]; ++i) {
        medaldata record;
        SaveJsonReader::readElementInto(saved, i, record);
        restoreMedal(medalAt(medals, i), record);
      }
    }
  });
  if (!outcome) engine::log(outcome.reason());
  return outcome;
}

bool jsonsave::houseUpgradeCheckSave() {
  const auto* pane = componentOn<left>(achieve);
  if (pane == nullptr) return true;
  const SaveStore store = saveStore();
  return store.writeSingle(savefile::isHouseUpgrade, "isHouseUpgrade", pane->isHouseUpgrade) &&
         store.writeSingle(savefile::has8HouseUpgrade, "has8HouseUpgrade", pane->has8HouseUpgrade) &&
         store.writeSingle(savefile::has20HouseUpgrade, "has20HouseUpgrade", pane->has20HouseUpgrade);
}

LoadOutcome jsonsave::houseUpgradeCheckLoad() {
  return tryLoad([this] {
    auto* pane = componentOn<left>(achieve);
    if (pane == nullptr) throw SaveLoadError("the farm has no achievement pane");
    const SaveStore store = saveStore();
    pane->isHouseUpgrade = store.readSingleBool(savefile::isHouseUpgrade, "isHouseUpgrade");
    pane->has8HouseUpgrade = store.readSingleBool(savefile::has8HouseUpgrade, "has8HouseUpgrade");
    pane->has20HouseUpgrade = store.readSingleBool(savefile::has20HouseUpgrade, "has20HouseUpgrade");
  });
}

bool jsonsave::animalnumsave() {
  const std::int32_t herd = farm != nullptr ? farm->animalnum : animalnumup::kStartHerd;
  return saveStore().writeSingle(savefile::animalnum, "animal", herd);
}

LoadOutcome jsonsave::animalnumload() {
  return tryLoad([this] {
    const std::int32_t saved = saveStore().readSingleInt(savefile::animalnum, "animal");
    auto* control = componentOn<animalnumup>(animalUp);
    if (control == nullptr) throw SaveLoadError("the farm has no herd size control");
    // One place at a time would loop for ever on a count near the integer's top in a damaged
    // file; the result of those steps is simply the larger of the two.
    control->restore(saved);
    engine::log(fmt::format("animalnumSave{}", saved));
  });
}

bool jsonsave::islandsave() {
  if (const auto* control = componentOn<levelupbutton>(islandup)) islandlevel = control->nowlevel;
  return saveStore().writeSingle(savefile::island, "island", islandlevel);
}

LoadOutcome jsonsave::islandload() {
  return tryLoad([this] {
    islandlevel = saveStore().readSingleInt(savefile::island, "island");
    auto* control = componentOn<levelupbutton>(islandup);
    if (control == nullptr) throw SaveLoadError("the farm has no island level-up");
    // Steps past the top do nothing; a huge saved level must not turn into a huge loop.
    control->restoreLevel(islandlevel);
  });
}

// The collection book's two pages: which kinds were obtained, and which entries' rewards were
// claimed. The claimed flags must come back too, or a restart would pay a book reward again.
template <class Holder>
buttonscript* bookEntryOf(const Holder& holder, std::size_t i) {
  return i < holder.buttons.size() ? holder.buttons[i] : nullptr;
}

template <class Holder>
std::vector<collectiondata> collectionOf(const engine::GameObject* folder) {
  std::vector<collectiondata> records;
  const auto* holder = folder != nullptr ? folder->getComponent<Holder>() : nullptr;
  if (holder == nullptr) return records;
  for (std::size_t i = 0; i < holder->stparray.size(); ++i) {
    const buttonscript* entry = bookEntryOf(*holder, i);
    records.push_back({holder->stparray[i], entry != nullptr && entry->rewardcheck});
  }
  return records;
}

template <class Holder>
void restoreCollection(const SaveStore& store, const SaveFile& file, engine::GameObject* folder) {
  auto* holder = folder != nullptr ? folder->getComponent<Holder>() : nullptr;
  if (holder == nullptr) throw SaveLoadError("the farm has no collection page");
  const nlohmann::json saved = store.readArray(file);
  for (std::size_t i = 0; i < holder->stparray.size(); ++i) {
    collectiondata record;
    SaveJsonReader::readElementInto(saved, i, record);
    holder->stparray[i] = record.collectbool;
    if (buttonscript* entry = bookEntryOf(*holder, i)) entry->rewardcheck = record.rewardbool;
  }
}

bool jsonsave::collectbooksave() {
  // Without the book's pages the files keep what they had.
  if (buttonfolder == nullptr || cafeFolder == nullptr) return true;
  const SaveStore store = saveStore();
  return store.writeValue(savefile::collectdata, collectionOf<butondirect>(buttonfolder)) &&
         store.writeValue(savefile::cafeCollectData, collectionOf<CafeBtnDirect>(cafeFolder));
}

LoadOutcome jsonsave::collectbookload() {
  const LoadOutcome outcome = tryLoad([this] {
    const SaveStore store = saveStore();
    restoreCollection<butondirect>(store, savefile::collectdata, buttonfolder);
    restoreCollection<CafeBtnDirect>(store, savefile::cafeCollectData, cafeFolder);
  });
  if (!outcome) engine::logError(outcome.reason());
  return outcome;
}

// The shop sets its locks again from the island level and the medals whenever it opens, so no
// pass writes or reads these files; the routines keep them for a farm that wants them.
bool jsonsave::shopsave() {
  const std::array<engine::GameObject*, 3> pages{shop1, shop2, shop3};
  const SaveStore store = saveStore();
  for (std::size_t page = 0; page < pages.size(); ++page) {
    std::vector<shopdata> records;
    if (pages[page] != nullptr) {
      for (const engine::GameObject* child : pages[page]->children()) {
        const auto* entry = child->getComponent<purButton>();
        records.push_back({entry != nullptr && entry->isLock});
      }
    }
    if (!store.writeValue(savefile::shopLockPages[page], records)) return false;
  }
  return true;
}

LoadOutcome jsonsave::shopload() {
  return tryLoad([this] {
    const std::array<engine::GameObject*, 3> pages{shop1, shop2, shop3};
    const SaveStore store = saveStore();
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const nlohmann::json saved = store.readArray(savefile::shopLockPages[page]);
      if (pages[page] == nullptr) throw SaveLoadError("the farm has no such shop page");
      const auto& children = pages[page]->children();
      for (std::size_t i = 0; i < children.size(); ++i) {
        shopdata record;
        SaveJsonReader::readElementInto(saved, i, record);
        if (auto* entry = children[i]->getComponent<purButton>()) entry->isLock = record.isLock;
      }
    }
  });
}

}  // namespace game

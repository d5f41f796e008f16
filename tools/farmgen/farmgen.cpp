#include "farmgen.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

#include "catalog/item_catalog.hpp"
#include "engine/platform/data_folder.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "engine/platform/settings.hpp"
#include "field/jsonfielddata.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/records/box_data.hpp"
#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/records/egg_data.hpp"
#include "save/records/field_data.hpp"
#include "save/records/house_data.hpp"
#include "save/records/invendata.hpp"
#include "save/records/progress_data.hpp"
#include "save/save_file_names.hpp"
#include "save/save_store.hpp"
#include "save/save_time.hpp"
#include "scenes/game_content.hpp"

namespace farmgen {
namespace {

constexpr int kSlotCount = 18;
constexpr int kBoxPlaces = 69;
constexpr int kStackSize = 999;
constexpr int kTopDuckLevel = 15;
constexpr int kTopIsland = 5;
constexpr std::string_view kSaveTimeKey = "J_savetime";

// The lattice of island level `level`: ten points a side at level 1, two more at every level.
int latticeSideAt(int level) { return game::jsonfielddata::kFirstLevelSide + 2 * (std::clamp(level, 1, kTopIsland) - 1); }

// What every writer draws on: the size, the catalogues, one random source for the whole farm.
struct FarmPlan {
  const game::GameContent& content;
  const FarmSize& size;
  std::mt19937 random;

  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
  // Inner lattice points spread over the island of the farm's level (a stride that visits each
  // of them once before any comes again: 37 shares no factor with 9², 11², … 17²), so a full
  // farm is spread out as a player's would be, on the larger islands too.
  engine::Vec3 cell(int index) const {
    const int inner = latticeSideAt(size.island) - 1;
    const int n = (index * 37) % (inner * inner);
    return game::latticePoint(1 + n / inner, 1 + n % inner);
  }
  // Item codes of one tag, in catalogue order.
  std::vector<int> codesTagged(std::string_view tag) const {
    std::vector<int> codes;
    for (const auto& kind : content.items.kinds)
      if (kind.tag == tag) codes.push_back(kind.code);
    return codes;
  }
};

using Writer = bool (*)(FarmPlan&, const game::SaveStore&);

bool writeSaveTime(FarmPlan&, const game::SaveStore& store) {
  // Saved just now: the next start finds no time away to catch up on.
  return store.writeSingle(game::savefile::J_savetime, kSaveTimeKey, game::SaveTime::nowUtc());
}

bool writeDucksAndEggs(FarmPlan& plan, const game::SaveStore& store) {
  const int kinds = static_cast<int>(plan.content.ducks.kinds.size());
  std::vector<game::chickdata> ducks;
  for (int i = 0; i < plan.size.ducks; ++i) {
    game::chickdata duck;
    duck.duckcode = 1 + i % std::max(kinds, 1);
    duck.ducklevel = plan.between(1, kTopDuckLevel);
    duck.nowexp = plan.between(0, 3);
    duck.chickpos = plan.cell(i);
    duck.fullfeed = static_cast<float>(plan.between(0, 10800));
    duck.chickOX = plan.between(0, 9) == 0;
    ducks.push_back(duck);
  }
  const std::vector<int> eggCodes = plan.codesTagged("duckEgg");
  std::vector<game::EggData> eggs;
  for (int i = 0; i < plan.size.eggs && !eggCodes.empty(); ++i)
    eggs.emplace_back(eggCodes[static_cast<std::size_t>(i) % eggCodes.size()], plan.cell(plan.size.ducks + i));
  return store.writeSingle(game::savefile::chicknum, "chickNum", static_cast<std::int32_t>(ducks.size())) &&
         store.writeSingle(game::savefile::eggNum, "eggNum", static_cast<std::int32_t>(eggs.size())) &&
         store.writeValue(game::savefile::chickdata, ducks) && store.writeValue(game::savefile::eggdata, eggs);
}

bool writeInventory(FarmPlan& plan, const game::SaveStore& store) {
  // Every slot of the bar, the first ones holding stacks of distinct kinds, the rest free.
  std::vector<game::invendata> slots(kSlotCount);
  const auto& kinds = plan.content.items.kinds;
  const int used = std::clamp(plan.size.slots, 0, std::min<int>(kSlotCount, static_cast<int>(kinds.size())));
  for (int i = 0; i < used; ++i) {
    const auto& kind = kinds[static_cast<std::size_t>(i)];
    slots[static_cast<std::size_t>(i)] = {1, kind.code, plan.between(1, kStackSize), kind.category};
  }
  return store.writeValue(game::savefile::invendata, slots);
}

bool writeWallet(FarmPlan& plan, const game::SaveStore& store) {
  game::duckUIdata wallet;
  wallet.money = plan.between(10000, 900000);
  wallet.gem = plan.between(0, 500);
  wallet.feed = plan.between(100, 9000);
  return store.writeValue(game::savefile::duckUIdata, wallet);
}

bool writeHouse(FarmPlan& plan, const game::SaveStore& store) {
  game::housedata house;
  house.houselevel = plan.between(0, 4);
  house.totalmoney = plan.between(0, 50000);
  house.housepos = game::latticePoint(plan.content.farm.buildings.house.row, plan.content.farm.buildings.house.column);
  if (!store.writeValue(game::savefile::housedata, house)) return false;
  // The food list follows the ducks; the duck records carry the same food times.
  std::vector<double> foodTimes(static_cast<std::size_t>(plan.size.ducks + plan.size.eggs), 0.0);
  return store.writeValue(game::savefile::housefeeddata, foodTimes);
}

bool writeBox(FarmPlan& plan, const game::SaveStore& store) {
  // The first places hold stacks, kinds taken in turn from the back of the catalogue (so they
  // differ from the inventory's), the rest are free; always all 69 places.
  std::vector<game::boxdata> places(kBoxPlaces);
  const auto& kinds = plan.content.items.kinds;
  const int used = kinds.empty() ? 0 : std::clamp(plan.size.boxPlaces, 0, kBoxPlaces);
  for (int i = 0; i < used; ++i) {
    const auto& kind = kinds[kinds.size() - 1 - static_cast<std::size_t>(i) % kinds.size()];
    game::boxdata& place = places[static_cast<std::size_t>(i)];
    place.itemOX = 1;
    place.itemNum = plan.between(1, kStackSize);
    place.itemcode = kind.code;
    place.playeritem = kind.category;
  }
  return store.writeValue(game::savefile::boxdata, places);
}

bool writeBoxPosition(FarmPlan& plan, const game::SaveStore& store) {
  const auto& cell = plan.content.farm.buildings.storagebox;
  game::boxPosData where;
  where.boxpos = game::latticePoint(cell.row, cell.column);
  return store.writeValue(game::savefile::boxposdata, where);
}

bool writeHerd(FarmPlan& plan, const game::SaveStore& store) {
  return store.writeSingle(game::savefile::animalnum, "animal", static_cast<std::int32_t>(plan.size.herd));
}

bool writeIsland(FarmPlan& plan, const game::SaveStore& store) {
  return store.writeSingle(game::savefile::island, "island",
                           static_cast<std::int32_t>(std::clamp(plan.size.island, 1, kTopIsland)));
}

// The book holds every kind the generated ducks are of; the rewards of every other kind held
// are claimed. Basic kinds fill the first page, café kinds the second.
bool writeCollectionBook(FarmPlan& plan, const game::SaveStore& store) {
  const int kinds = static_cast<int>(plan.content.ducks.kinds.size());
  std::vector<bool> held(static_cast<std::size_t>(std::max(kinds, 0)), false);
  for (int i = 0; i < plan.size.ducks && kinds > 0; ++i) held[static_cast<std::size_t>(i % kinds)] = true;
  const auto page = [&](std::size_t first, std::size_t count) {
    std::vector<game::collectiondata> records;
    for (std::size_t i = 0; i < count; ++i) {
      const bool has = first + i < held.size() && held[first + i];
      records.push_back({has, has && i % 2 == 0});
    }
    return records;
  };
  constexpr std::size_t kBasic = std::tuple_size_v<decltype(game::butondirect::stparray)>;
  constexpr std::size_t kCafe = std::tuple_size_v<decltype(game::CafeBtnDirect::stparray)>;
  return store.writeValue(game::savefile::collectdata, page(game::butondirect::kFirstPosition, kBasic)) &&
         store.writeValue(game::savefile::cafeCollectData, page(game::CafeBtnDirect::kFirstPosition, kCafe));
}

// The shop's lock pages: one flag per entry of each tab, locked past the island's level. The
// shop sets them again whenever it opens; they are written for the tools that read every file.
bool writeShopLocks(FarmPlan& plan, const game::SaveStore& store) {
  const auto& tabs = plan.content.shop.tabs;
  for (std::size_t page = 0; page < tabs.size(); ++page) {
    std::vector<game::shopdata> records;
    for (std::size_t i = 0; i < tabs[page].entries.size(); ++i)
      records.push_back({static_cast<int>(i) >= 4 * plan.size.island});
    if (!store.writeValue(game::savefile::shopLockPages[page], records)) return false;
  }
  return true;
}

// The advert counters (kept in the clear): today's watched gem adverts and potion offers, and
// the day they count for.
bool writeAdverts(FarmPlan& plan, const game::SaveStore& store) {
  return store.writeSingle(game::savefile::adNowNum, "adNowNum", static_cast<std::int32_t>(plan.between(0, 5))) &&
         store.writeSingle(game::savefile::dailyNum, "dailyNum", static_cast<std::int32_t>(plan.between(0, 1))) &&
         store.writeSingle(game::savefile::J_Adsavetime, "J_Adsavetime", game::SaveTime::nowUtc());
}

// The first list's medals earned in order (claimed ones first, then the waiting ones); the
// item lists part of the way to their targets.
bool writeMedals(FarmPlan& plan, const game::SaveStore& store) {
  const auto& lists = plan.content.medals.lists;
  const int earned = plan.size.medalsClaimed + plan.size.medalsWaiting;
  const int count = 2 + std::clamp(earned, 0, 18);
  if (!store.writeSingle(game::savefile::medalcount, "medalCount", static_cast<std::int32_t>(count))) return false;
  for (std::size_t list = 0; list < lists.size(); ++list) {
    std::vector<game::medaldata> records;
    for (std::size_t i = 0; i < lists[list].size(); ++i) {
      const int target = std::max(lists[list][i].maxnum, 1);
      game::medaldata record;
      if (list == 0 && static_cast<int>(i) < earned) {
        record = {target, 100, true, static_cast<int>(i) < plan.size.medalsClaimed};
      } else if (list > 0) {
        record.nownum = plan.between(0, target - 1);
        record.percent = static_cast<std::int32_t>(static_cast<float>(record.nownum) / static_cast<float>(target) * 100.0f);
      }
      records.push_back(record);
    }
    if (!store.writeValue(game::savefile::medalLists[list], records)) return false;
  }
  return true;
}

bool writeHouseSteps(FarmPlan& plan, const game::SaveStore& store) {
  const int count = 2 + plan.size.medalsClaimed + plan.size.medalsWaiting;
  const bool has8 = count > 7;
  return store.writeSingle(game::savefile::isHouseUpgrade, "isHouseUpgrade", false) &&
         store.writeSingle(game::savefile::has8HouseUpgrade, "has8HouseUpgrade", has8) &&
         store.writeSingle(game::savefile::has20HouseUpgrade, "has20HouseUpgrade", count >= 20);
}

// Placed objects of every placeable kind in turn (decorations, big items, roads), some turned.
// They stand on lattice points of their own, past the ducks' ones.
bool writePlacedObjects(FarmPlan& plan, const game::SaveStore& store) {
  std::vector<int> codes = plan.codesTagged("item");
  for (int code : plan.codesTagged("bigitem")) codes.push_back(code);
  for (int code : plan.codesTagged("road")) codes.push_back(code);
  std::vector<game::itemdata> placed;
  for (int i = 0; i < plan.size.placedObjects && !codes.empty(); ++i) {
    engine::Vec3 at = plan.cell(plan.size.ducks + plan.size.eggs + i);
    at.z = -1.0f;
    const float turn = plan.between(0, 1) == 0 ? 0.0f : 180.0f;
    placed.push_back({codes[static_cast<std::size_t>(i) % codes.size()], at, {0.0f, turn, 0.0f}});
  }
  return store.writeSingle(game::savefile::itemNum, "itemNum", static_cast<std::int32_t>(placed.size())) &&
         store.writeValue(game::savefile::itemdata2, placed);
}

// Crops of every produce code, part of the way through their shortest growing time.
bool writeCrops(FarmPlan& plan, const game::SaveStore& store) {
  std::vector<game::cropdata> crops;
  for (int i = 0; i < plan.size.crops; ++i) {
    engine::Vec3 at = plan.cell(i * 5 + 3);
    at.z = -3.0f;
    crops.push_back({11 + i % 6, plan.between(0, 25), at});
  }
  return store.writeSingle(game::savefile::cropnum, "cropnum", static_cast<std::int32_t>(crops.size())) &&
         store.writeValue(game::savefile::cropdata, crops);
}

bool writeTrees(FarmPlan& plan, const game::SaveStore& store) {
  const std::vector<int> codes = plan.codesTagged("tree");
  std::vector<game::treedata> trees;
  for (int i = 0; i < plan.size.trees && !codes.empty(); ++i) {
    engine::Vec3 at = plan.cell(i * 7 + 2);
    at.z = -3.0f;
    trees.push_back({codes[static_cast<std::size_t>(i) % codes.size()], plan.between(0, 7000), at});
  }
  return store.writeSingle(game::savefile::treenum, "treenum", static_cast<std::int32_t>(trees.size())) &&
         store.writeValue(game::savefile::treedata, trees);
}

bool writeBuildings(FarmPlan& plan, const game::SaveStore& store) {
  const auto& cell = plan.content.farm.buildings.windmill;
  const game::buildingdata mill{game::latticePoint(cell.row, cell.column), {}, 0};
  const game::buildingdata shop{{}, {}, plan.between(0, 2)};
  return store.writeValue(game::savefile::windmilldata, mill) && store.writeValue(game::savefile::shopdata, shop);
}

struct RecordGroup {
  const char* name;
  Writer write;
};

// In the order of the save pass; the shop locks and advert counters, which their own
// components keep outside the pass, come last.
constexpr RecordGroup kRecordGroups[] = {
    {"save time", &writeSaveTime},
    {"placed objects", &writePlacedObjects},
    {"crops", &writeCrops},
    {"trees", &writeTrees},
    {"herd size", &writeHerd},
    {"ducks and eggs", &writeDucksAndEggs},
    {"inventory", &writeInventory},
    {"wallet", &writeWallet},
    {"collection book", &writeCollectionBook},
    {"coin house", &writeHouse},
    {"island", &writeIsland},
    {"buildings", &writeBuildings},
    {"medals", &writeMedals},
    {"storage box", &writeBox},
    {"house upgrades", &writeHouseSteps},
    {"storage box position", &writeBoxPosition},
    {"shop locks", &writeShopLocks},
    {"adverts", &writeAdverts},
};

}  // namespace

FarmGenResult writeFarm(const std::string& folder, const game::GameContent& content, const FarmSize& size) {
  FarmGenResult result;
  engine::DataFolder data(folder);
  game::JsonAES cipher;
  cipher.key = content.saveKey;
  const game::SaveStore store(data.path(), cipher);
  FarmPlan plan{content, size, std::mt19937(size.seed)};
  for (const RecordGroup& group : kRecordGroups) {
    if (!group.write(plan, store)) {
      result.error = std::string("could not write the ") + group.name + " records";
      return result;
    }
    result.written.emplace_back(group.name);
  }
  // The tutorial is behind the player and this farm is the one to restore.
  engine::Settings settings(data);
  settings.setInt(game::setting::isTutorial, game::setting::kTutorialDone);
  settings.setInt(game::setting::firstStart, 1);
  if (settings.lastWriteFailed()) {
    result.error = "could not write the stored settings";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace farmgen

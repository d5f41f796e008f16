// The save keeper's routines for the wallet, the coin house and the ducks and eggs on the field.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/checked_values.hpp"
#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/records/egg_data.hpp"
#include "save/records/house_data.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr const char* kDuckTag = "duck";

template <class Counter>
Counter& requireCounter(Counter* counter) {
  if (!counter) throw SaveLoadError("a wallet counter is missing from the heads-up display");
  return *counter;
}


house* houseOf(const engine::GameObject* holder) {
  return holder ? holder->getComponent<house>() : nullptr;
}

// The template of code `code` in a catalogue whose code n sits at position n − 1.
const engine::GameObject& templateOfCode(const engine::GameObject* catalogue, std::int32_t code) {
  const engine::GameObject* entry =
      catalogue && code >= 1 ? catalogue->child(static_cast<std::size_t>(code) - 1) : nullptr;
  if (!entry || !entry->prefab()) throw SaveLoadError("a saved code lies outside its catalogue");
  return *entry;
}

// The item code of an egg on the field, as its own item record carries it; 0 when it has none.
std::int32_t itemCodeOf(const engine::GameObject& member) {
  const auto* record = member.getComponent<item>();
  return record != nullptr ? record->itemcode : 0;
}

// The field template of an egg kind: the one its inventory icon hands to a slot, so a restored
// egg is the same object a placed one would be.
const engine::PrefabPtr& eggTemplateOf(const engine::GameObject* itemCatalogue, std::int32_t code) {
  engine::GameObject* entry = itemCatalogue != nullptr ? catalogueEntryOf(*itemCatalogue, code) : nullptr;
  engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
  const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
  if (record == nullptr || !record->ItemPrefab) throw SaveLoadError("a saved egg code names no egg kind");
  return record->ItemPrefab;
}

// Members whose removal is already under way are gone for the player; writing them back would
// bring a sold duck back at the next start.
bool isStaying(const engine::GameObject& member) { return !member.isDestroyed(); }

}  // namespace

bool jsonsave::duckUIsave() {
  const WalletHud hud = walletOf(duckUIobj);
  const feeding* feed = hud.feed;
  const Gem* gems = hud.gems;
  const money* coins = hud.coins;
  // Without its counters the scene has no wallet to save; the file keeps the last one.
  if (!feed || !gems || !coins) return true;
  duckUIdata record;
  record.money = coins->moneynum;
  record.gem = gems->gemnum;
  record.feed = feed->feednum;
  return saveStore().writeValue(savefile::duckUIdata, record);
}

LoadOutcome jsonsave::duckUIload() {
  return tryLoad([this] {
    duckUIdata record;
    SaveJsonReader::readInto(saveStore().readObject(savefile::duckUIdata,
                                                    [](const nlohmann::json& parsed) {
                                                      duckUIdata wallet;
                                                      SaveJsonReader::readInto(parsed, wallet);
                                                      checked::wallet(wallet.money, "money");
                                                      checked::wallet(wallet.gem, "gem");
                                                      checked::wallet(wallet.feed, "feed");
                                                    }),
                             record);
    const WalletHud hud = walletOf(duckUIobj);
    auto& coins = requireCounter(hud.coins);
    auto& gems = requireCounter(hud.gems);
    auto& feed = requireCounter(hud.feed);
    coins.moneynum = record.money;
    coins.feednumdef();
    gems.gemnum = record.gem;
    gems.gemnumdef();
    feed.feednum = record.feed;
    feed.feednumdef();
  });
}

bool jsonsave::housesave() {
  const house* coinHouse = houseOf(houseobj);
  if (!coinHouse) return true;
  housedata record;
  record.houselevel = coinHouse->nowlevel;
  record.totalmoney = coinHouse->coin;
  if (housebody) {
    record.housepos = housebody->position();
    record.houseangle = housebody->localEulerAngles();
  }
  const SaveStore store = saveStore();
  if (!store.writeValue(savefile::housedata, record)) return false;

  std::vector<double> foodTimes;
  if (chickobjlist) {
    for (const engine::GameObject* member : chickobjlist->children()) {
      if (!isStaying(*member)) continue;
      const auto* fed = member->compareTag(kDuckTag) ? member->getComponent<duckCondition>() : nullptr;
      foodTimes.push_back(fed ? static_cast<double>(fed->fullfeed) : 0.0);
    }
  }
  return store.writeValue(savefile::housefeeddata, foodTimes);
}

LoadOutcome jsonsave::houseload() {
  return tryLoad([this] {
    housedata record;
    SaveJsonReader::readInto(
        saveStore().readObject(savefile::housedata,
                               [](const nlohmann::json& parsed) {
                                 housedata saved;
                                 SaveJsonReader::readInto(parsed, saved);
                                 // The level indexes the cap and price tables.
                                 checked::require(saved.houselevel >= 0 && saved.houselevel <= house::kTopLevel,
                                                  "the house level is out of range");
                                 checked::require(std::isfinite(saved.totalmoney) && saved.totalmoney >= 0 &&
                                                      saved.totalmoney <= checked::kMostHouseCoins,
                                                  "the house coins are out of range");
                                 checked::position(saved.housepos, "the house");
                                 checked::angles(saved.houseangle, "the house's turn");
                               }),
        record);
    house* coinHouse = houseOf(houseobj);
    if (!coinHouse) throw SaveLoadError("the farm has no coin house");
    coinHouse->nowlevel = record.houselevel;
    coinHouse->housetext();
    if (housebody) {
      housebody->setPosition(record.housepos);
      housebody->setLocalEulerAngles(record.houseangle);
    }
    // Each duck brought back by chickload earned coins for as long as its saved food lasted.
    // Their saved food times travel with the duck records, so a missing or short food-time
    // file costs nothing here and the saved coins are always kept.
    for (const RestoredDuckFood& fed : restoredDuckFood) engine::log(fed.name);
    const double earnedAway = offlineDuckCoins(restoredDuckFood, awayForCatchUp());
    coinHouse->coin = earnedAway + record.totalmoney;
    awayReport.houseRestored = true;
    awayReport.houseCoinsGained = earnedAway;
    awayReport.houseCap = coinHouse->cap();
    awayReport.houseFull = coinHouse->coin >= coinHouse->cap();
  });
}

bool jsonsave::chicksave() {
  std::vector<chickdata> ducks;
  std::vector<EggData> eggs;
  if (chickobjlist) {
    for (const engine::GameObject* member : chickobjlist->children()) {
      if (!isStaying(*member)) continue;
      if (member->compareTag(kDuckTag)) {
        const auto* condition = member->getComponent<duckCondition>();
        const auto* walker = member->getComponent<duck>();
        if (!condition || !walker) continue;
        chickdata record;
        record.duckcode = condition->duckcode;
        record.ducklevel = condition->duckLevel;
        record.nowexp = condition->nowexp;
        record.chickpos = walker->Moveposition2;
        record.fullfeed = condition->fullfeed;
        record.chickOX = condition->chickOX;
        ducks.push_back(record);
      } else if (const std::int32_t code = itemCodeOf(*member); code > 0) {
        eggs.emplace_back(code, member->position());
      }
    }
  }
  const SaveStore store = saveStore();
  return store.writeSingle(savefile::chicknum, "chickNum", static_cast<std::int32_t>(ducks.size())) &&
         store.writeSingle(savefile::eggNum, "eggNum", static_cast<std::int32_t>(eggs.size())) &&
         store.writeValue(savefile::chickdata, ducks) && store.writeValue(savefile::eggdata, eggs);
}

LoadOutcome jsonsave::chickload() {
  restoredDuckFood.clear();
  return tryLoad([this] {
    const SaveStore store = saveStore();
    if (!chickobjlist) throw SaveLoadError("the farm has no duck collection");
    // Each list is read and checked before its count, so that a count that does not fit its
    // list is the file refused (and taken from the backup), not the intact list.
    const auto checkDucks = [this](const nlohmann::json& list) {
      checked::require(list.size() <= static_cast<std::size_t>(checked::kLargestHerd),
                       "more ducks than the largest herd");
      for (std::size_t i = 0; i < list.size(); ++i) {
        chickdata record;
        SaveJsonReader::readElementInto(list, i, record);
        const engine::GameObject& kind = templateOfCode(chickdatalist, record.duckcode);
        const auto* template_ = kind.getComponent<duckCondition>();
        const float capacity = template_ ? static_cast<float>(template_->feed) : 0.0f;
        checked::require(std::isfinite(record.fullfeed) && record.fullfeed >= checked::kLowestFoodTime &&
                             (template_ == nullptr || record.fullfeed <= capacity),
                         "a duck's food time is out of range");
        checked::position(record.chickpos, "a duck");
      }
    };
    const auto [duckCount, duckList] = readCountedList(store, savefile::chickdata, savefile::chicknum,
                                                       "chickNum", checkDucks, checked::kLargestHerd);
    if (static_cast<std::size_t>(duckCount) < duckList.size())
      keepAside(std::string(savefile::chickdata.name), "chickNum " + std::to_string(duckCount) +
                                                           " is shorter than its list");
    for (std::int32_t i = 0; i < duckCount; ++i) {
      chickdata record;
      SaveJsonReader::readElementInto(duckList, static_cast<std::size_t>(i), record);
      const engine::GameObject& kind = templateOfCode(chickdatalist, record.duckcode);
      duckCondition* copy = copyDuck(kind, *chickobjlist, record.chickpos);
      if (!copy) throw SaveLoadError("a duck template carries no duck");
      float food = record.fullfeed - static_cast<float>(awayForCatchUp());
      if (food <= 0) food = 0;
      applyDuckProgress(*copy, {record.ducklevel, record.nowexp, food, record.chickOX});
      // Fed when the farm was left and hungry now: its food ran out while the player was away.
      if (record.fullfeed > 0 && food <= 0)
        awayReport.add(AwayGroup::hungryDucks, copy->duckcode, copy->duckname,
                       copy->isChick() ? copy->chickPicture : copy->grownPicture);
      restoredDuckFood.push_back({copy->gameObject().name(), copy->duckGold_h, record.fullfeed});
    }

    const auto checkEggs = [](const nlohmann::json& list) {
      checked::require(list.size() <= static_cast<std::size_t>(checked::kLargestHerd),
                       "more eggs than the largest herd");
      for (std::size_t i = 0; i < list.size(); ++i) {
        EggData record(0, {});
        SaveJsonReader::readElementInto(list, i, record);
        checked::position(record.eggPos, "an egg");
      }
    };
    const auto [eggCount, eggList] = readCountedList(store, savefile::eggdata, savefile::eggNum, "eggNum",
                                                     checkEggs, checked::kLargestHerd - duckCount);
    if (static_cast<std::size_t>(eggCount) < eggList.size())
      keepAside(std::string(savefile::eggdata.name), "eggNum " + std::to_string(eggCount) +
                                                         " is shorter than its list");
    for (std::int32_t i = 0; i < eggCount; ++i) {
      EggData record(0, {});
      SaveJsonReader::readElementInto(eggList, static_cast<std::size_t>(i), record);
      engine::instantiate(eggTemplateOf(itemdatalist, record.eggCode), *chickobjlist, record.eggPos);
    }
  });
}

}  // namespace game

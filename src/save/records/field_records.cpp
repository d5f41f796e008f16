// The save keeper's routines for what stands on the field: placed decorations, big items and
// road pieces, crops, fruit trees, and the windmill and shop buildings.
//
// Each list is first read with every record checked (a code outside its catalogue, a code of the
// wrong kind, a position far off the island), so that a refused file lets the backup of the last
// good set stand in whole. When no backup can, the list is read once more as it stands and its
// records are restored in order up to the first one that cannot be: what came before it stays,
// and the routine stops there. Objects are only made after the list to use has been chosen, so
// nothing is ever placed twice.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ducks/house_level.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "farming/appletree.hpp"
#include "farming/seeditem.hpp"
#include "field/placed_items.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/checked_values.hpp"
#include "save/records/field_data.hpp"
#include "save/save_file_names.hpp"

namespace game {

std::int32_t elapsedSeconds(float full, float remaining) {
  const float elapsed = full - remaining;
  if (!std::isfinite(elapsed)) return 0;
  constexpr float kTop = 2147483520.0f;  // the largest float below 2^31
  if (elapsed >= kTop) return std::numeric_limits<std::int32_t>::max();
  if (elapsed <= -kTop) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(elapsed);  // toward zero
}

namespace {

// Far more than the largest island holds (18 × 18 tiles); a longer list is not a player's.
constexpr std::int32_t kMostPlacedObjects = 2048;
constexpr std::int32_t kMostCrops = 1024;
constexpr std::int32_t kMostTrees = 1024;
// The house appearance level climbs one step per house medal; far above any farm's.
constexpr std::int32_t kTopHouseAppearance = 100;
constexpr std::int32_t kFirstCropCode = 11;

constexpr int kSmallItem = 3, kRoadPiece = 4, kFruitTree = 8, kBigItem = 9;

const item* itemOf(const engine::GameObject* icon) {
  return icon != nullptr ? icon->getComponent<item>() : nullptr;
}

// The item record of catalogue code `code`, or null when the code lies outside the catalogue.
const item* catalogueItem(const engine::GameObject* catalogue, std::int32_t code) {
  engine::GameObject* entry = catalogue != nullptr ? catalogueEntryOf(*catalogue, code) : nullptr;
  return entry != nullptr ? itemOf(catalogueIconOf(*entry)) : nullptr;
}

// The field template of a placed object's code: a decoration, big item or road piece only.
const engine::PrefabPtr& placeableTemplate(const engine::GameObject* catalogue, std::int32_t code) {
  const item* record = catalogueItem(catalogue, code);
  checked::require(record != nullptr, "a placed object's code " + std::to_string(code) + " lies outside the catalogue");
  const int kind = record->Playeritem;
  checked::require(kind == kSmallItem || kind == kRoadPiece || kind == kBigItem,
                   "code " + std::to_string(code) + " is no decoration, big item or road");
  checked::require(record->ItemPrefab != nullptr, "code " + std::to_string(code) + " has no field template");
  return record->ItemPrefab;
}

const engine::PrefabPtr& treeTemplate(const engine::GameObject* catalogue, std::int32_t code) {
  const item* record = catalogueItem(catalogue, code);
  checked::require(record != nullptr, "a tree's code " + std::to_string(code) + " lies outside the catalogue");
  checked::require(record->Playeritem == kFruitTree && record->ItemPrefab != nullptr,
                   "code " + std::to_string(code) + " is no fruit tree");
  return record->ItemPrefab;
}

const engine::PrefabPtr& cropTemplate(const engine::GameObject* crops, std::int32_t code) {
  const engine::GameObject* entry =
      crops != nullptr && code >= kFirstCropCode ? crops->child(static_cast<std::size_t>(code - kFirstCropCode)) : nullptr;
  checked::require(entry != nullptr && entry->prefab() != nullptr,
                   "a crop's code " + std::to_string(code) + " lies outside the crop list");
  const auto* crop = entry->getComponent<seeditem>();
  checked::require(crop != nullptr && crop->itemcode == code, "code " + std::to_string(code) + " is no crop");
  return entry->prefab();
}

// The item code a placed object goes by; 0 for what is no placed object (watered ground).
std::int32_t placedCodeOf(const engine::GameObject& child) {
  if (const auto* tree = child.getComponent<appletree>()) {
    const item* record = itemOf(tree->minitree);
    return record != nullptr ? record->itemcode : 0;
  }
  if (const auto* big = child.getComponent<bigitem>()) {
    if (big->itemcode > 0) return big->itemcode;
    const item* record = itemOf(big->Icon);
    return record != nullptr ? record->itemcode : 0;
  }
  if (const auto* piece = child.getComponent<road>()) {
    const item* record = itemOf(piece->mini);
    return record != nullptr ? record->itemcode : 0;
  }
  if (const auto* small = child.getComponent<itemminiprefab>()) {
    const item* record = itemOf(small->mini);
    return record != nullptr ? record->itemcode : 0;
  }
  return 0;
}

bool isStaying(const engine::GameObject& member) { return !member.isDestroyed(); }

// Reads every record of a list, throwing at the first that does not parse.
template <class Record>
std::vector<Record> recordsOf(const nlohmann::json& list, std::size_t count) {
  std::vector<Record> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) SaveJsonReader::readElementInto(list, i, out.emplace_back());
  return out;
}

}  // namespace

std::vector<nlohmann::json> jsonsave::fieldRecordList(const SaveStore& store, const SaveFile& list,
                                                        const SaveFile& count, std::string_view key,
                                                        const SaveStore::Check& check, std::int32_t most,
                                                        std::string& refused) {
  // The checked pair, or the backup's, first.
  try {
    auto [n, records] = readCountedList(store, list, count, key, check, most);
    if (static_cast<std::size_t>(n) < records.size())
      keepAside(std::string(list.name), std::string(key) + " " + std::to_string(n) + " is shorter than its list");
    // The records are moved out, not copied: a copy of a few hundred parsed records costs as
    // much as parsing them.
    std::vector<nlohmann::json> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) out.push_back(std::move(records[static_cast<std::size_t>(i)]));
    return out;
  } catch (const SaveLoadError& failure) {
    refused = failure.what();
  }
  // Neither pair passed its checks: the records of this folder's list, as far as they go. A
  // list or count that cannot be read at all gives nothing.
  SaveStore plain = store;
  plain.fallBackTo(std::nullopt, nullptr);
  nlohmann::json records = plain.readArray(list);
  const std::int32_t n = plain.readSingleInt(count, key, [](std::int32_t v) { return v >= 0; });
  const std::size_t usable = std::min<std::size_t>({static_cast<std::size_t>(n), records.size(),
                                                    static_cast<std::size_t>(most)});
  std::vector<nlohmann::json> out;
  out.reserve(usable);
  for (std::size_t i = 0; i < usable; ++i) out.push_back(std::move(records[i]));
  return out;
}

bool jsonsave::itemsave() {
  // The decoration parent also holds watered ground, which keeps no record of its own: only
  // what the player placed is written, and the count is the number of records written.
  std::vector<itemdata> records;
  if (itemlistobj != nullptr) {
    for (const engine::GameObject* child : itemlistobj->children()) {
      if (!isStaying(*child)) continue;
      const std::int32_t code = placedCodeOf(*child);
      if (code <= 0) continue;
      records.push_back({code, child->position(), child->localEulerAngles()});
    }
  }
  const SaveStore store = saveStore();
  return store.writeSingle(savefile::itemNum, "itemNum", static_cast<std::int32_t>(records.size())) &&
         store.writeValue(savefile::itemdata2, records);
}

LoadOutcome jsonsave::itemload() {
  return tryLoad([this] {
    if (itemlistobj == nullptr) throw SaveLoadError("the farm has no decoration parent");
    const SaveStore store = saveStore();
    const auto check = [this](const nlohmann::json& list) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        itemdata record;
        SaveJsonReader::readElementInto(list, i, record);
        (void)placeableTemplate(itemdatalist, record.itemcode);
        checked::position(record.itempos, "a placed object");
        checked::angles(record.itemangle, "a placed object's angle");
      }
    };
    std::string refused;
    const auto list = fieldRecordList(store, savefile::itemdata2, savefile::itemNum, "itemNum", check,
                                      kMostPlacedObjects, refused);
    for (const nlohmann::json& element : list) {
      itemdata record;
      SaveJsonReader::readInto(SaveJsonReader::requireObject(element), record);
      const engine::PrefabPtr& kind = placeableTemplate(itemdatalist, record.itemcode);
      checked::position(record.itempos, "a placed object");
      checked::angles(record.itemangle, "a placed object's angle");
      engine::GameObject& copy = engine::instantiate(kind, *itemlistobj, record.itempos);
      copy.setLocalEulerAngles(record.itemangle);
    }
    if (!refused.empty()) throw SaveLoadError(refused);
  });
}

bool jsonsave::cropsave() {
  std::vector<cropdata> records;
  if (cropitemlist != nullptr) {
    for (const engine::GameObject* child : cropitemlist->children()) {
      if (!isStaying(*child)) continue;
      const auto* crop = child->getComponent<seeditem>();
      if (crop == nullptr) continue;
      records.push_back({crop->itemcode, elapsedSeconds(static_cast<float>(crop->croptimedata), crop->time),
                         child->position()});
    }
  }
  const SaveStore store = saveStore();
  return store.writeSingle(savefile::cropnum, "cropnum", static_cast<std::int32_t>(records.size())) &&
         store.writeValue(savefile::cropdata, records);
}

LoadOutcome jsonsave::cropload() {
  return tryLoad([this] {
    if (cropitemlist == nullptr) throw SaveLoadError("the farm has no crop parent");
    const SaveStore store = saveStore();
    const auto check = [this](const nlohmann::json& list) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        cropdata record;
        SaveJsonReader::readElementInto(list, i, record);
        (void)cropTemplate(cropdatalist, record.itemcode);
        checked::position(record.croppos, "a crop");
      }
    };
    std::string refused;
    const auto list = fieldRecordList(store, savefile::cropdata, savefile::cropnum, "cropnum", check, kMostCrops,
                                      refused);
    // A clock set back gives no time away (as for coins and food): never a longer countdown.
    const float away = static_cast<float>(awayForCatchUp());
    for (const nlohmann::json& element : list) {
      cropdata record;
      SaveJsonReader::readInto(SaveJsonReader::requireObject(element), record);
      const engine::PrefabPtr& kind = cropTemplate(cropdatalist, record.itemcode);
      checked::position(record.croppos, "a crop");
      // The crop's set-up gives it the full growing time as it is made; the time away and the
      // time it had already grown come off that afterwards.
      engine::GameObject& copy = engine::instantiate(kind, *cropitemlist, record.croppos);
      if (auto* crop = copy.getComponent<seeditem>()) {
        crop->time -= away;
        crop->time -= static_cast<float>(record.time);
        if (crop->time <= 0 && crop->time + away > 0) awayReport.add(AwayGroup::ripeCrops, record.itemcode, "", "");
      }
      // A crop only grows on watered ground, and the ground keeps no record: it comes back under
      // the crop.
      if (wateredGround != nullptr && itemlistobj != nullptr)
        engine::instantiate(wateredGround, *itemlistobj, {record.croppos.x, record.croppos.y, wateredGroundDepth});
    }
    if (!refused.empty()) throw SaveLoadError(refused);
  });
}

bool jsonsave::treesave() {
  std::vector<treedata> records;
  if (treeitemlist != nullptr) {
    for (const engine::GameObject* child : treeitemlist->children()) {
      if (!isStaying(*child)) continue;
      const auto* tree = child->getComponent<appletree>();
      const item* record = tree != nullptr ? itemOf(tree->minitree) : nullptr;
      if (record == nullptr) continue;
      records.push_back({record->itemcode, elapsedSeconds(tree->timedata, tree->time), child->position()});
    }
  }
  const SaveStore store = saveStore();
  return store.writeSingle(savefile::treenum, "treenum", static_cast<std::int32_t>(records.size())) &&
         store.writeValue(savefile::treedata, records);
}

LoadOutcome jsonsave::treeload() {
  return tryLoad([this] {
    if (treeitemlist == nullptr) throw SaveLoadError("the farm has no tree parent");
    const SaveStore store = saveStore();
    const auto check = [this](const nlohmann::json& list) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        treedata record;
        SaveJsonReader::readElementInto(list, i, record);
        (void)treeTemplate(itemdatalist, record.itemcode);
        checked::position(record.treepos, "a tree");
      }
    };
    std::string refused;
    const auto list = fieldRecordList(store, savefile::treedata, savefile::treenum, "treenum", check, kMostTrees,
                                      refused);
    // A clock set back gives no time away (as for coins and food): never a longer countdown.
    const float away = static_cast<float>(awayForCatchUp());
    for (const nlohmann::json& element : list) {
      treedata record;
      SaveJsonReader::readInto(SaveJsonReader::requireObject(element), record);
      const engine::PrefabPtr& kind = treeTemplate(itemdatalist, record.itemcode);
      checked::position(record.treepos, "a tree");
      // The tree's start-up leaves its countdown alone, so what is taken off here stays.
      engine::GameObject& copy = engine::instantiate(kind, *treeitemlist, record.treepos);
      if (auto* tree = copy.getComponent<appletree>()) {
        tree->time -= away;
        tree->time -= static_cast<float>(record.time);
        if (tree->time <= 0 && tree->time + away > 0) awayReport.add(AwayGroup::fruitTrees, record.itemcode, "", "");
      }
    }
    if (!refused.empty()) throw SaveLoadError(refused);
  });
}

bool jsonsave::buildingsave() {
  // The windmill's record, then the shop building's, which also carries the house appearance
  // level. The farm sells from its own page, so without a shop building on the field the record
  // still keeps the level (with the building's place left at zero).
  buildingdata mill;
  if (windmill != nullptr) {
    mill.buildingpos = windmill->position();
    mill.buildingangle = windmill->localEulerAngles();
  }
  buildingdata shopRecord;
  if (shop != nullptr) {
    shopRecord.buildingpos = shop->position();
    shopRecord.buildingangle = shop->localEulerAngles();
  }
  shopRecord.buildingLevel = farm != nullptr ? farm->houseLevel : 0;
  const SaveStore store = saveStore();
  return store.writeValue(savefile::windmilldata, mill) && store.writeValue(savefile::shopdata, shopRecord);
}

LoadOutcome jsonsave::buildingload() {
  return tryLoad([this] {
    const SaveStore store = saveStore();
    buildingdata mill;
    SaveJsonReader::readInto(store.readObject(savefile::windmilldata, [](const nlohmann::json& object) {
      buildingdata record;
      SaveJsonReader::readInto(object, record);
      checked::position(record.buildingpos, "the windmill");
      checked::angles(record.buildingangle, "the windmill's angle");
    }), mill);
    if (windmill != nullptr) {
      windmill->setPosition(mill.buildingpos);
      windmill->setLocalEulerAngles(mill.buildingangle);
    }
    buildingdata shopRecord;
    SaveJsonReader::readInto(store.readObject(savefile::shopdata, [](const nlohmann::json& object) {
      buildingdata record;
      SaveJsonReader::readInto(object, record);
      checked::position(record.buildingpos, "the shop");
      checked::angles(record.buildingangle, "the shop's angle");
      checked::require(record.buildingLevel >= 0 && record.buildingLevel <= kTopHouseAppearance,
                       "the house appearance level is out of range");
    }), shopRecord);
    if (shop != nullptr) {
      shop->setPosition(shopRecord.buildingpos);
      shop->setLocalEulerAngles(shopRecord.buildingangle);
    }
    if (farm != nullptr) farm->houseLevel = shopRecord.buildingLevel;
    if (housebody != nullptr)
      if (auto* pictures = housebody->getComponent<HouseLevel>()) pictures->houseChange();
  });
}

}  // namespace game

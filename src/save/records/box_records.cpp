// The save keeper's routines for the storage box: its 69 places and where it stands. Unlike the
// inventory, the box is put back place by place; a place saved free keeps what the scene gave it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "items/box/box.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/box_data.hpp"
#include "save/records/checked_values.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr std::size_t kPlaces = static_cast<std::size_t>(box::kPlaces);

box* boxOf(const engine::GameObject* holder) { return holder != nullptr ? holder->getComponent<box>() : nullptr; }

boxdata recordOf(const boxitem& place) {
  boxdata record;
  if (place.itemOX != 1) return record;
  record.itemOX = 1;
  record.itemNum = place.itemNum;
  record.itemcode = place.itemcode;
  record.playeritem = place.playeritem;
  return record;
}

}  // namespace

bool jsonsave::boxsave() {
  const box* storage = boxOf(boxobjlist);
  if (storage == nullptr) return true;  // no box on this farm: its file keeps the last one
  std::vector<boxdata> records;
  records.reserve(kPlaces);
  for (const boxitem& place : storage->itemarray) records.push_back(recordOf(place));
  return saveStore().writeValue(savefile::boxdata, records);
}

void jsonsave::putPlaces(box& storage, const nlohmann::json& list) const {
  const std::size_t shown = std::min(list.size(), kPlaces);
  for (std::size_t i = 0; i < shown; ++i) {
    boxdata record;
    SaveJsonReader::readElementInto(list, i, record);
    if (record.itemOX == 0) continue;
    boxitem& place = storage.itemarray[i];
    place.itemOX = record.itemOX;
    place.itemNum = record.itemNum;
    place.itemcode = record.itemcode;
    place.playeritem = record.playeritem;
    engine::GameObject* entry = catalogueEntryOf(*itemdatalist, record.itemcode);
    engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
    if (icon == nullptr) continue;  // a kind without an icon keeps the place's template and icon
    place.Icon.reset(icon);
    // The template a unit becomes is the one the kind's icon carries, as for an inventory stack:
    // a seed plants its crop, a decoration stands on the field.
    const auto* kind = icon->getComponent<item>();
    place.prefab = kind != nullptr ? kind->ItemPrefab : nullptr;
  }
}

LoadOutcome jsonsave::boxload() {
  return tryLoad([this] {
    box* storage = boxOf(boxobjlist);
    if (storage == nullptr || itemdatalist == nullptr) throw SaveLoadError("the farm has no storage box");
    // Every record is looked at before any place takes one, so that a place never holds a stack
    // that is not a kind of this game or a count of nothing.
    const auto checkRecords = [this](const nlohmann::json& list) {
      const std::size_t shown = std::min(list.size(), kPlaces);
      for (std::size_t i = 0; i < shown; ++i) {
        boxdata record;
        SaveJsonReader::readElementInto(list, i, record);
        if (record.itemOX == 0) continue;
        checked::require(record.itemOX == 1, "a box place is neither free nor holding a stack");
        checked::require(record.itemNum >= 1, "a box stack holds " + std::to_string(record.itemNum) + " units");
        checked::require(catalogueEntryOf(*itemdatalist, record.itemcode) != nullptr,
                         "a box item code lies outside the catalogue");
      }
    };
    // The game always writes all 69 places: a shorter list is a damaged file, and the backup's
    // whole box stands in for it.
    const auto checkWhole = [&checkRecords](const nlohmann::json& list) {
      checkRecords(list);
      checked::require(list.size() >= kPlaces,
                       "the box file holds " + std::to_string(list.size()) + " of its 69 places");
    };
    try {
      putPlaces(*storage, saveStore().readArray(savefile::boxdata, checkWhole));
    } catch (const SaveLoadError&) {
      // Nothing whole to fall back to: the places the file does hold are still the player's.
      // They come back, and the routine stops as failed so the file is kept aside.
      try {
        putPlaces(*storage, SaveStore(dataFolderPath(), jsonAES, &saveFiles()).readArray(savefile::boxdata, checkRecords));
      } catch (const SaveLoadError&) {
      }
      throw;
    }
  });
}

bool jsonsave::boxPosSave() {
  if (boxobjlist == nullptr) return true;
  boxPosData record;
  record.boxpos = boxobjlist->position();
  return saveStore().writeValue(savefile::boxposdata, record);
}

LoadOutcome jsonsave::boxPosLoad() {
  return tryLoad([this] {
    boxPosData record;
    SaveJsonReader::readInto(saveStore().readObject(savefile::boxposdata,
                                                    [](const nlohmann::json& parsed) {
                                                      boxPosData saved;
                                                      SaveJsonReader::readInto(parsed, saved);
                                                      checked::position(saved.boxpos, "the storage box");
                                                    }),
                             record);
    if (boxobjlist == nullptr) throw SaveLoadError("the farm has no storage box");
    boxobjlist->setPosition(record.boxpos);
    if (box* storage = boxOf(boxobjlist)) storage->layernum();
  });
}

}  // namespace game

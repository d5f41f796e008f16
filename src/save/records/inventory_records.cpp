// The save keeper's routines for the inventory. The inventory is not put back slot by slot:
// every saved unit goes in again through the dispatcher's Additem, which rebuilds the stacks,
// their icons and the quick bar (and so packs the stacks from slot 0, joins two saved stacks of
// one kind, and drops what lies beyond a stack's cap or a full inventory).
#include <cstddef>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item_adder.hpp"
#include "items/slot.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/records/invendata.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr std::size_t kSlotCount = static_cast<std::size_t>(slot::kSlotCount);

invendata recordOf(const slot* box) {
  invendata record;
  if (box == nullptr || box->itemOX != 1) return record;
  record.itemOX = 1;
  record.itemcode = box->itemcode;
  record.playeritem = box->playerItem;
  record.itemnum = box->itemNum;
  return record;
}

}  // namespace

bool jsonsave::invensave() {
  std::vector<invendata> records;
  records.reserve(kSlotCount);
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const engine::GameObject* holder = inventory != nullptr ? inventory->child(i) : nullptr;
    records.push_back(recordOf(holder != nullptr ? holder->getComponent<slot>() : nullptr));
  }
  return saveStore().writeValue(savefile::invendata, records);
}

LoadOutcome jsonsave::invenload() {
  return tryLoad([this] {
    const nlohmann::json list = saveStore().readArray(savefile::invendata);
    if (raycamera == nullptr || itemdatalist == nullptr)
      throw SaveLoadError("the inventory is not part of this farm");
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      invendata record;
      SaveJsonReader::readElementInto(list, i, record);
      if (record.itemOX == 0) continue;
      engine::GameObject* entry = catalogueEntryOf(*itemdatalist, record.itemcode);
      if (entry == nullptr) throw SaveLoadError("a saved item code lies outside the catalogue");
      engine::GameObject* icon = catalogueIconOf(*entry);
      // No icon part: the entry stands in, and the dispatcher keeps its last icon.
      raycamera->rememberIncoming(record.itemcode, record.playeritem, icon);
      if (icon == nullptr) icon = entry;
      // Once a unit is refused the rest of the record would be too (the stack stays at its cap,
      // the inventory stays full), so a damaged count cannot keep the load going for ever.
      for (std::int32_t unit = 0; unit < record.itemnum; ++unit)
        if (raycamera->Additem(record.itemcode, icon, record.playeritem) == 0) break;
    }
  });
}

}  // namespace game

#pragma once
// A complete save set of today's passes, with values no scene starts with, written through the
// game's own store; and the readers that take a set back out of a data folder for comparison.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "save/records/box_data.hpp"
#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/records/egg_data.hpp"
#include "save/records/field_data.hpp"
#include "save/records/house_data.hpp"
#include "save/records/invendata.hpp"
#include "save/records/progress_data.hpp"
#include "save/save_store.hpp"

namespace startuptest {

struct SavedSet {
  std::string savedAt = "2024-05-01T10:00:00Z";
  std::vector<game::chickdata> ducks;
  std::vector<game::EggData> eggs;
  game::duckUIdata wallet;
  game::housedata house;
  std::vector<game::invendata> inventory;  // 18 slots, packed from slot 0
  std::vector<game::boxdata> box;          // 69 places
  game::boxPosData boxPosition;
  std::int32_t herd = 8;
  std::int32_t island = 3;
  std::int32_t medalCount = 5;
  std::vector<std::vector<game::medaldata>> medals;  // the three lists, 18, 12 and 6 medals
  bool isHouseUpgrade = true, has8HouseUpgrade = true, has20HouseUpgrade = false;
  std::vector<game::collectiondata> collection;      // the duck page, 13 entries
  std::vector<game::collectiondata> cafeCollection;  // the café page, 7 entries
  std::vector<game::itemdata> placed;  // decorations, big items and roads
  std::vector<game::cropdata> crops;
  std::vector<game::treedata> trees;
  game::buildingdata windmill;
  game::buildingdata shop;  // carries the house appearance level
};

// Two ducks (a grown one with food left, a kept chick nearly hungry), a wallet and a house of
// their own, three inventory stacks, and a field: a turned bench, a road piece and a well, a
// potato 10 s along and a corn plant 600 s along, an apple tree 600 s into its countdown, the
// windmill moved and the house at appearance 2; and a storage box with three stacks standing off
// its starting place.
SavedSet richFarm();

// Writes every file of the set; false when one could not be written.
bool writeSet(const game::SaveStore& store, const SavedSet& set);

// The decoded JSON of every file the passes write, by name ("/duckUIdata.json" → value); a file
// that is missing or does not decode maps to null.
nlohmann::json readSet(const game::SaveStore& store);

// The names of the files the passes write.
std::vector<std::string> passFileNames();

}  // namespace startuptest

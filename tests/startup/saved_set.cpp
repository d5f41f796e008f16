/*
 * Fills one save set with fixed values, writes it through a store file by file, and turns a
 * folder's files back into one JSON object keyed by file name. A test alters its own copy of
 * richFarm(), writeSet() puts it where the load pass finds it, and readSet() shows what a later
 * pass left there. The reader and the name list walk one table while the writer names its files
 * itself, so a new file has to go into both.
 */
#include "startup/saved_set.hpp"

#include "field/jsonfielddata.hpp"
#include "save/save_file_names.hpp"
#include "save/save_json_reader.hpp"

namespace startuptest {
namespace {

namespace savefile = game::savefile;

// Kept in the order of writeSet(). A file left out here would be absent from readSet() without an
// error.
constexpr game::SaveFile kPassFiles[] = {
    savefile::J_savetime, savefile::chicknum,  savefile::eggNum,    savefile::chickdata,
    savefile::eggdata,    savefile::invendata, savefile::duckUIdata, savefile::housedata,
    savefile::housefeeddata, savefile::animalnum, savefile::island, savefile::medalcount,
    savefile::medallistdata1, savefile::medallistdata2, savefile::medallistdata3,
    savefile::isHouseUpgrade, savefile::has8HouseUpgrade, savefile::has20HouseUpgrade,
    savefile::itemNum, savefile::itemdata2, savefile::cropnum, savefile::cropdata,
    savefile::treenum, savefile::treedata, savefile::windmilldata, savefile::shopdata,
    savefile::boxdata, savefile::boxposdata, savefile::collectdata, savefile::cafeCollectData};

// Arguments run code, count, category, while the box rows in richFarm() put the count before the
// code: 40 benches are stack(7, 40, 3) here and {{}, 1, 40, 7, 3} there.
game::invendata stack(int code, int count, int category) {
  game::invendata slot;
  slot.itemOX = 1;
  slot.itemcode = code;
  slot.itemnum = count;
  slot.playeritem = category;
  return slot;
}

}  // namespace

// Tests compare against these literals, such as the 123456 coins expected after a restart. Fields
// not set here keep the defaults of SavedSet; the eggs stay empty, so eggNum is written as 0.
SavedSet richFarm() {
  SavedSet set;
  game::chickdata grown;
  grown.duckcode = 3;
  grown.ducklevel = 5;
  grown.nowexp = 2;  // within the kind's three points a level
  grown.chickpos = {1.5f, -2.0f, 0.0f};
  // Food is counted in seconds: over an hour away this duck earns for 1800 / 3600, half of it, and
  // the next one for only 50 s.
  grown.fullfeed = 1800.0f;
  set.ducks.push_back(grown);
  game::chickdata kept;
  kept.duckcode = 1;
  kept.ducklevel = 9;
  kept.nowexp = 2;
  kept.chickpos = {-1.0f, 1.0f, 0.0f};
  kept.fullfeed = 50.0f;
  kept.chickOX = true;
  set.ducks.push_back(kept);
  // No egg: the item catalogue holds no field template for an egg yet, so none can come back.
  set.wallet.money = 123456;
  set.wallet.gem = 77;
  set.wallet.feed = 321;
  set.house.houselevel = 3;
  set.house.totalmoney = 900.5;
  set.house.housepos = {2.0f, 1.5f, 0.0f};
  set.house.houseangle = {0.0f, 180.0f, 0.0f};
  set.inventory.assign(18, game::invendata{});
  set.inventory[0] = stack(12, 5, 2);   // carrots
  set.inventory[1] = stack(7, 2, 3);    // benches
  set.inventory[2] = stack(3, 1, 11);   // a plain egg
  // Unlike the inventory, the filled places have gaps between them: 0, 30 and 68, the highest
  // index of the 69.
  set.box.assign(69, game::boxdata{});
  set.box[0] = {{}, 1, 40, 7, 3};       // benches beyond one inventory stack's worth
  set.box[30] = {{}, 1, 6, 61, 8};      // strawberry bushes on the second page
  set.box[68] = {{}, 1, 12345, 12, 2};  // carrots in the last place
  set.boxPosition.boxpos = game::latticePoint(5, 8);  // a free tile beside its starting one
  // Three medals earned (one of them claimed) and one on its way, in each list.
  set.medals = {std::vector<game::medaldata>(18), std::vector<game::medaldata>(12),
                std::vector<game::medaldata>(6)};
  // The two flags are earned, then claimed, so only this medal has both set.
  set.medals[0][0] = {1, 100, true, true};
  set.medals[0][5] = {1, 100, true, false};
  set.medals[1][10] = {700, 35, false, false};
  set.medals[2][0] = {12, 120, true, false};
  // The two kinds of the ducks above, and one café kind.
  set.collection.assign(13, game::collectiondata{});
  // Entries are indexed by duck code minus one: code 1 is entry 0 and code 3 is entry 2.
  set.collection[0].collectbool = true;
  set.collection[2].collectbool = true;
  set.cafeCollection.assign(7, game::collectiondata{});
  set.cafeCollection[3].collectbool = true;
  set.placed = {{7, {2.5f, -3.25f, -1.0f}, {0.0f, 180.0f, 0.0f}},
                {1, {-0.5f, -4.5f, -1.0f}, {0.0f, 0.0f, 0.0f}},
                {30, {4.0f, -6.0f, -1.0f}, {0.0f, 0.0f, 0.0f}}};
  set.crops = {{11, 10, {-2.0f, -5.0f, -3.0f}}, {13, 600, {-3.5f, -6.5f, -3.0f}}};
  // After an hour away this tree would stand at 600 + 3600 = 4200 s of the apple tree's 10800,
  // still bare.
  set.trees = {{59, 600, {5.5f, -2.0f, -3.0f}}};
  set.windmill = {{-6.0f, -1.5f, 0.0f}, {0.0f, 180.0f, 0.0f}, 0};
  set.shop = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2};
  return set;
}

// Needs three medal lists: at() throws for a missing one, after the files ahead of it have been
// written. An unparsable savedAt returns false before any write.
bool writeSet(const game::SaveStore& store, const SavedSet& set) {
  const auto moment = game::SaveTime::parseSeconds(set.savedAt);
  if (!moment) return false;
  // One entry per duck, then a zero per egg, so the length is chickNum plus eggNum; richFarm()
  // gives {1800, 50}.
  std::vector<double> food;
  for (const auto& duck : set.ducks) food.push_back(duck.fullfeed);
  for (std::size_t i = 0; i < set.eggs.size(); ++i) food.push_back(0.0);
  // The && chain stops at the first failed write and leaves the earlier files in place, so false
  // can mean a folder of old and new files mixed. Counts are taken from the vectors, which keeps
  // them in step with their lists.
  return store.writeSingle(savefile::J_savetime, "J_savetime", game::SaveTime::fromSeconds(*moment)) &&
         store.writeSingle(savefile::chicknum, "chickNum", static_cast<std::int32_t>(set.ducks.size())) &&
         store.writeSingle(savefile::eggNum, "eggNum", static_cast<std::int32_t>(set.eggs.size())) &&
         store.writeValue(savefile::chickdata, set.ducks) &&
         store.writeValue(savefile::eggdata, set.eggs) &&
         store.writeValue(savefile::invendata, set.inventory) &&
         store.writeValue(savefile::duckUIdata, set.wallet) &&
         store.writeValue(savefile::housedata, set.house) &&
         store.writeValue(savefile::housefeeddata, food) &&
         store.writeSingle(savefile::animalnum, "animal", set.herd) &&
         store.writeSingle(savefile::island, "island", set.island) &&
         store.writeSingle(savefile::medalcount, "medalCount", set.medalCount) &&
         store.writeValue(savefile::medallistdata1, set.medals.at(0)) &&
         store.writeValue(savefile::medallistdata2, set.medals.at(1)) &&
         store.writeValue(savefile::medallistdata3, set.medals.at(2)) &&
         store.writeSingle(savefile::isHouseUpgrade, "isHouseUpgrade", set.isHouseUpgrade) &&
         store.writeSingle(savefile::has8HouseUpgrade, "has8HouseUpgrade", set.has8HouseUpgrade) &&
         store.writeSingle(savefile::has20HouseUpgrade, "has20HouseUpgrade", set.has20HouseUpgrade) &&
         store.writeSingle(savefile::itemNum, "itemNum", static_cast<std::int32_t>(set.placed.size())) &&
         store.writeValue(savefile::itemdata2, set.placed) &&
         store.writeSingle(savefile::cropnum, "cropnum", static_cast<std::int32_t>(set.crops.size())) &&
         store.writeValue(savefile::cropdata, set.crops) &&
         store.writeSingle(savefile::treenum, "treenum", static_cast<std::int32_t>(set.trees.size())) &&
         store.writeValue(savefile::treedata, set.trees) &&
         store.writeValue(savefile::windmilldata, set.windmill) &&
         store.writeValue(savefile::shopdata, set.shop) &&
         store.writeValue(savefile::boxdata, set.box) && store.writeValue(savefile::boxposdata, set.boxPosition) &&
         store.writeValue(savefile::collectdata, set.collection) &&
         store.writeValue(savefile::cafeCollectData, set.cafeCollection);
}

nlohmann::json readSet(const game::SaveStore& store) {
  nlohmann::json set = nlohmann::json::object();
  for (const game::SaveFile& file : kPassFiles) {
    const auto text = store.readJsonText(file);
    // A default json is null, so a missing file needs no branch of its own.
    nlohmann::json value;
    if (text) {
      // Without the catch, one undecodable file would cost the caller the values of all the
      // others.
      try {
        value = game::SaveJsonReader::parse(*text);
      } catch (...) {
        value = nullptr;
      }
    }
    set[std::string(file.name)] = value;
  }
  return set;
}

std::vector<std::string> passFileNames() {
  std::vector<std::string> names;
  for (const game::SaveFile& file : kPassFiles) names.emplace_back(file.name);
  return names;
}

}  // namespace startuptest

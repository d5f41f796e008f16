// The two passes of the save keeper, in their fixed order. A record routine joins by being
// declared in jsonsave.hpp, defined with its record, and listed here at its step; a routine
// that does not exist yet is simply not in the list. A load step names every file its routine
// reads, so that a routine stopped by a damaged file never lets the next save destroy it.
#include "save/cycle/jsonsave.hpp"
#include "save/save_file_names.hpp"

namespace game {
namespace {

constexpr SaveFile kTimeFiles[] = {savefile::J_savetime};
constexpr SaveFile kDuckFiles[] = {savefile::chicknum, savefile::chickdata, savefile::eggNum,
                                   savefile::eggdata};
constexpr SaveFile kPlacedFiles[] = {savefile::itemNum, savefile::itemdata2};
constexpr SaveFile kCropFiles[] = {savefile::cropnum, savefile::cropdata};
constexpr SaveFile kTreeFiles[] = {savefile::treenum, savefile::treedata};
constexpr SaveFile kBuildingFiles[] = {savefile::windmilldata, savefile::shopdata};
constexpr SaveFile kWalletFiles[] = {savefile::duckUIdata};
constexpr SaveFile kHouseFiles[] = {savefile::housedata};
constexpr SaveFile kInventoryFiles[] = {savefile::invendata};
constexpr SaveFile kBoxFiles[] = {savefile::boxdata};
constexpr SaveFile kBoxPositionFiles[] = {savefile::boxposdata};
constexpr SaveFile kHerdFiles[] = {savefile::animalnum};
constexpr SaveFile kCollectionFiles[] = {savefile::collectdata, savefile::cafeCollectData};
constexpr SaveFile kIslandFiles[] = {savefile::island};
constexpr SaveFile kMedalFiles[] = {savefile::medalcount, savefile::medallistdata1,
                                    savefile::medallistdata2, savefile::medallistdata3};
constexpr SaveFile kHouseStepFiles[] = {savefile::isHouseUpgrade, savefile::has8HouseUpgrade,
                                        savefile::has20HouseUpgrade};

}  // namespace

// Full order of the load pass: initFarm, timeload, itemload, cropload, treeload, animalnumload,
// chickload, duckUIload, collectbookload, islandload, buildingload, boxload, houseload (needs
// the ducks of chickload), invenload, medalload, houseUpgradeCheckLoad, boxPosLoad.
std::span<const jsonsave::LoadStep> jsonsave::loadPass() {
  static constexpr LoadStep pass[] = {
      {&jsonsave::initFarm, {}},
      {&jsonsave::timeload, kTimeFiles},
      {&jsonsave::itemload, kPlacedFiles},
      {&jsonsave::cropload, kCropFiles},
      {&jsonsave::treeload, kTreeFiles},
      {&jsonsave::animalnumload, kHerdFiles},
      {&jsonsave::chickload, kDuckFiles},
      {&jsonsave::duckUIload, kWalletFiles},
      {&jsonsave::collectbookload, kCollectionFiles},
      {&jsonsave::islandload, kIslandFiles},
      {&jsonsave::buildingload, kBuildingFiles},
      {&jsonsave::boxload, kBoxFiles},
      {&jsonsave::houseload, kHouseFiles},
      {&jsonsave::invenload, kInventoryFiles},
      {&jsonsave::medalload, kMedalFiles},
      {&jsonsave::houseUpgradeCheckLoad, kHouseStepFiles},
      {&jsonsave::boxPosLoad, kBoxPositionFiles},
  };
  return pass;
}

// Full order of the save pass: timesave, itemsave, cropsave, treesave, animalnumsave, chicksave,
// invensave, duckUIsave, collectbooksave, housesave, islandsave, buildingsave, medalsave,
// boxsave, houseUpgradeCheckSave, boxPosSave.
std::span<const jsonsave::SaveRoutine> jsonsave::savePass() {
  static constexpr SaveRoutine pass[] = {
      &jsonsave::timesave,
      &jsonsave::itemsave,
      &jsonsave::cropsave,
      &jsonsave::treesave,
      &jsonsave::animalnumsave,
      &jsonsave::chicksave,
      &jsonsave::invensave,
      &jsonsave::duckUIsave,
      &jsonsave::collectbooksave,
      &jsonsave::housesave,
      &jsonsave::islandsave,
      &jsonsave::buildingsave,
      &jsonsave::medalsave,
      &jsonsave::boxsave,
      &jsonsave::houseUpgradeCheckSave,
      &jsonsave::boxPosSave,
  };
  return pass;
}

}  // namespace game

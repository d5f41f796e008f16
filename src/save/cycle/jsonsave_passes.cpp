// The two passes of the save keeper, in their fixed order. A record routine joins by being
// declared in jsonsave.hpp, defined with its record, and listed here at its step; a routine
// that does not exist yet is simply not in the list.
#include "save/cycle/jsonsave.hpp"

namespace game {

// Full order of the load pass: initFarm, timeload, itemload, cropload, treeload, animalnumload,
// chickload, duckUIload, collectbookload, islandload, buildingload, boxload, houseload (needs
// the ducks of chickload), invenload, medalload, houseUpgradeCheckLoad, boxPosLoad.
std::span<const jsonsave::LoadRoutine> jsonsave::loadPass() {
  static constexpr LoadRoutine pass[] = {
      &jsonsave::initFarm,
      &jsonsave::timeload,
      &jsonsave::chickload,
      &jsonsave::duckUIload,
      &jsonsave::houseload,
      &jsonsave::invenload,
  };
  return pass;
}

// Full order of the save pass: timesave, itemsave, cropsave, treesave, animalnumsave, chicksave,
// invensave, duckUIsave, collectbooksave, housesave, islandsave, buildingsave, medalsave,
// boxsave, houseUpgradeCheckSave, boxPosSave.
std::span<const jsonsave::SaveRoutine> jsonsave::savePass() {
  static constexpr SaveRoutine pass[] = {
      &jsonsave::timesave,
      &jsonsave::chicksave,
      &jsonsave::invensave,
      &jsonsave::duckUIsave,
      &jsonsave::housesave,
  };
  return pass;
}

}  // namespace game

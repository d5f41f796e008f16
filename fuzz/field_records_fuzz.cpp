// Arbitrary bytes as the field files of the real farm scene, in an in-memory data folder: the
// input is cut into pieces at every "\n--\n" and the pieces become the JSON texts of the placed
// object, crop, tree and building files (put into the envelope under the game's key, so the
// fuzzer reaches the records behind it) and of their backup. The farm is built, then by the
// first byte the whole load pass or one field routine alone runs, then the save pass. Nothing
// may crash, hang, place an object twice or write a set that the next load cannot read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "farm_fuzz_world.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/save_file_names.hpp"
#include "scenes/farm_scene/farm_scene.hpp"

namespace {

namespace sf = game::savefile;

const game::SaveFile kFiles[] = {sf::itemNum,  sf::itemdata2, sf::cropnum,      sf::cropdata,
                                 sf::treenum,  sf::treedata,  sf::windmilldata, sf::shopdata};

using Routine = game::LoadOutcome (game::jsonsave::*)();
constexpr Routine kFieldRoutines[] = {&game::jsonsave::itemload, &game::jsonsave::cropload,
                                      &game::jsonsave::treeload, &game::jsonsave::buildingload};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzzing::FarmWorld& w = fuzzing::farmWorld();
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int mode = data[0] % 5;  // 0: the whole pass; else one field routine alone

  engine::clearLog();
  fuzzing::FarmRun run(w, kFiles, input);
  engine::Game& game = run.game;
  game::FarmScene& farm = run.farm;
  game::jsonsave& keeper = run.keeper;
  if (mode == 0) {
    game.runFrame(0.0f);  // start-up: the load pass
  } else {
    keeper.setEnabled(false);
    game.runFrame(0.0f);
    (void)keeper.initFarm();
    game.runFrame(0.0f);
    (void)(keeper.*kFieldRoutines[mode - 1])();
  }
  // However the files were damaged, no list can bring back more than it names.
  if (farm.itemlistobj->childCount() > 2048 + 1024 || farm.cropitemlist->childCount() > 1024 ||
      farm.treeitemlist->childCount() > 1024)
    std::abort();
  game.runFrame(0.02f);
  keeper.Save();
  if (keeper.farmReady() && keeper.lastSaveFailed()) std::abort();
  return 0;
}

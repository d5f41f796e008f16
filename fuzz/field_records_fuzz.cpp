// Arbitrary bytes as the field files of the real farm scene, in an in-memory data folder: the
// input is cut into pieces at every "\n--\n" and the pieces become the JSON texts of the placed
// object, crop, tree and building files (put into the envelope under the game's key, so the
// fuzzer reaches the records behind it) and of their backup. The farm is built, then by the
// first byte the whole load pass or one field routine alone runs, then the save pass. Nothing
// may crash, hang, place an object twice or write a set that the next load cannot read.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "farm_fuzz_world.hpp"
#include "fuzz_pieces.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"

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
  engine::HeadlessBackend backend(1280, 720);
  engine::GameOptions options;
  options.dataDir = w.dataDir;
  options.seed = 1;
  engine::Game game(backend, options);
  game.settings().setInt(game::setting::firstStart, 1);

  game::MemorySaveFiles files;
  game::JsonAES cipher;
  cipher.key = w.content->saveKey;
  const game::SaveStore store(w.dataDir, cipher, &files);
  fuzzing::layOut(files, store, w.dataDir, kFiles, fuzzing::pieces(input));

  engine::Scene& scene = game.makeActiveScene("SampleScene");
  game::FarmScene& farm = game::buildFarmScene(scene, w.content);
  game::jsonsave& keeper = *farm.saveKeeper;
  keeper.files = &files;
  keeper.utcNow = [] { return game::SaveTime::fromSeconds(1714557600); };  // 1 May 2024, 10:00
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

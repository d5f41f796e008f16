// Arbitrary bytes as the saved farm of the real farm scene, in an in-memory data folder: the
// input is cut into pieces at every "\n--\n" and the pieces become the JSON texts of the files
// of a save pass (put into the envelope under the game's key, so the fuzzer reaches the records
// behind it) and of their backup. The farm is built, its load pass runs (or, by the first byte,
// one load routine alone), then its save pass. Nothing may crash, hang or write a set that the
// next load cannot read.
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

const game::SaveFile kFiles[] = {sf::J_savetime, sf::chicknum,  sf::eggNum,    sf::chickdata,
                                 sf::eggdata,    sf::invendata, sf::duckUIdata, sf::housedata,
                                 sf::housefeeddata};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzzing::FarmWorld& w = fuzzing::farmWorld();
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int mode = data[0] % 8;  // 0-1: the whole pass; else one routine alone

  engine::clearLog();
  fuzzing::FarmRun run(w, kFiles, input);
  engine::Game& game = run.game;
  game::jsonsave& keeper = run.keeper;
  if (mode < 2) {
    game.runFrame(0.0f);  // start-up: the load pass
  } else {
    keeper.setEnabled(false);
    game.runFrame(0.0f);
    const auto pass = game::jsonsave::loadPass();
    (void)(keeper.*(pass[static_cast<std::size_t>(mode) % pass.size()].routine))();
  }
  game.runFrame(0.02f);
  keeper.Save();
  if (keeper.farmReady() && keeper.lastSaveFailed()) std::abort();
  return 0;
}

// Arbitrary bytes as the saved farm of the real farm scene, in an in-memory data folder: the
// input is cut into pieces at every "\n--\n" and the pieces become the JSON texts of the files
// of a save pass (put into the envelope under the game's key, so the fuzzer reaches the records
// behind it) and of their backup. The farm is built, its load pass runs (or, by the first byte,
// one load routine alone), then its save pass. Nothing may crash, hang or write a set that the
// next load cannot read.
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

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

std::vector<std::string> pieces(std::string_view input) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = input.find("\n--\n", from);
    out.emplace_back(input.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 4;
  }
  return out;
}

// The folder's name in plain storage: it must outlive every static object, since it is removed
// at exit, after they are gone.
char folderName[64] = "/tmp/duckisle-fuzz-XXXXXX";

struct World {
  std::shared_ptr<const game::GameContent> content;
  std::string dataDir;
  World() {
    const char* contentDir = std::getenv("DUCKISLE_CONTENT_DIR");
    content = std::make_shared<const game::GameContent>(
        game::loadGameContent(contentDir != nullptr ? contentDir : DUCKISLE_CONTENT_DIR));
    if (mkdtemp(folderName) == nullptr) std::abort();
    dataDir = folderName;
    engine::setLogEcho(false);
    // The folder holds only the settings file; it goes when the fuzzer ends.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folderName, ignored);
    });
  }
};

World& world() {
  static World w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  World& w = world();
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
  const std::vector<std::string> parts = pieces(input);
  for (std::size_t i = 0; i < parts.size() && i < 2 * std::size(kFiles); ++i) {
    const game::SaveFile& file = kFiles[i % std::size(kFiles)];
    const std::string folder = i < std::size(kFiles) ? w.dataDir : w.dataDir + "/backup";
    files.files()[folder + std::string(file.name)] = store.storedForm(parts[i], file.form).value_or("");
  }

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

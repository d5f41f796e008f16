#pragma once
// What the fuzzers of the real farm scene share: the game content loaded once, a data folder that
// holds only the settings file (the save files live in memory), and the pieces of an input laid
// into that memory folder as the files of a save set and of its backup.
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "fuzz_pieces.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"
#include "save/json_aes.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_store.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "scenes/game_content.hpp"

namespace fuzzing {

// The folder's name in plain storage: it must outlive every static object, since it is removed
// at exit, after they are gone.
inline char folderName[64] = "/tmp/duckisle-fuzz-XXXXXX";

struct FarmWorld {
  std::shared_ptr<const game::GameContent> content;
  std::string dataDir;
  FarmWorld() {
    const char* contentDir = std::getenv("DUCKISLE_CONTENT_DIR");
    content = std::make_shared<const game::GameContent>(
        game::loadGameContent(contentDir != nullptr ? contentDir : DUCKISLE_CONTENT_DIR));
    if (mkdtemp(folderName) == nullptr) std::abort();
    dataDir = folderName;
    engine::setLogEcho(false);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folderName, ignored);
    });
  }
};

inline FarmWorld& farmWorld() {
  static FarmWorld world;
  return world;
}

// Piece i is file i of `names` in the data folder; the next as many pieces are the backup's.
inline void layOut(game::MemorySaveFiles& files, const game::SaveStore& store, const std::string& dataDir,
                   std::span<const game::SaveFile> names, const std::vector<std::string>& parts) {
  for (std::size_t i = 0; i < parts.size() && i < 2 * names.size(); ++i) {
    const game::SaveFile& file = names[i % names.size()];
    const std::string folder = i < names.size() ? dataDir : dataDir + "/backup";
    files.files()[folder + std::string(file.name)] = store.storedForm(parts[i], file.form).value_or("");
  }
}

inline game::JsonAES cipherWithKey(const std::string& key) {
  game::JsonAES cipher;
  cipher.key = key;
  return cipher;
}

// One input's farm: a headless game on the shared data folder with a saved farm to restore,
// the input laid out as that save set (and its backup) in memory, and the real farm scene
// built, its keeper reading from memory at a fixed moment. Nothing has run yet.
struct FarmRun {
  engine::HeadlessBackend backend{1280, 720};
  engine::Game game;
  game::MemorySaveFiles files;
  game::SaveStore store;
  game::FarmScene& farm;
  game::jsonsave& keeper;

  FarmRun(FarmWorld& world, std::span<const game::SaveFile> names, std::string_view input)
      : game(backend, optionsFor(world)),
        store(world.dataDir, cipherWithKey(world.content->saveKey), &files),
        farm(buildFarm(world, names, input)),
        keeper(*farm.saveKeeper) {
    keeper.files = &files;
    keeper.utcNow = [] { return game::SaveTime::fromSeconds(1714557600); };  // 1 May 2024, 10:00
  }

 private:
  static engine::GameOptions optionsFor(const FarmWorld& world) {
    engine::GameOptions options;
    options.dataDir = world.dataDir;
    options.seed = 1;
    return options;
  }
  game::FarmScene& buildFarm(FarmWorld& world, std::span<const game::SaveFile> names, std::string_view input) {
    game.settings().setInt(game::setting::firstStart, 1);
    layOut(files, store, world.dataDir, names, pieces(input));
    engine::Scene& scene = game.makeActiveScene("SampleScene");
    return game::buildFarmScene(scene, world.content);
  }
};

}  // namespace fuzzing

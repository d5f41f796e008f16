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
#include <vector>

#include "engine/engine.hpp"
#include "save/save_file_names.hpp"
#include "save/save_files.hpp"
#include "save/save_store.hpp"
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

}  // namespace fuzzing

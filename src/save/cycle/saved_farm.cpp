#include "save/cycle/saved_farm.hpp"

#include "save/save_file_names.hpp"

namespace game {

bool savedFarmExists(const engine::DataFolder& folder) {
  return folder.exists(savefile::J_savetime.name);
}

}  // namespace game

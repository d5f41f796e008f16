/*
 * Treats the live save set and its backup as two folders of the same shape: both are settled after
 * an interrupted commit, and either one can prove that a farm exists.
 */
#include "save/cycle/saved_farm.hpp"

#include "engine/core/log.hpp"
#include "save/save_file_names.hpp"
#include "save/save_set.hpp"

namespace game {

std::string backupFolderOf(const std::string& dataFolder) {
  return dataFolder + std::string(kBackupFolderName);
}

void settleSavedFarm(const std::string& dataFolder, SaveFiles& files) {
  // Each folder is settled on its own result, so the backup may roll back while the live set rolls
  // forward.
  for (const std::string& folder : {dataFolder, backupFolderOf(dataFolder)}) {
    const SettledSet settled = settleSaveSet(folder, files);
    const char* which = folder == dataFolder ? "the saved farm" : "the backup of the farm";
    if (settled == SettledSet::rolledForward)
      engine::log(std::string("a save pass was cut short after its commit: ") + which + " is complete");
    else if (settled == SettledSet::rolledBack)
      engine::log(std::string("a save pass was cut short before its commit: ") + which + " is kept as it was");
  }
}

bool savedFarmExists(const std::string& dataFolder, SaveFiles& files) {
  const std::string name(savefile::J_savetime.name);
  // The backup's time file alone is enough.
  return files.exists(dataFolder + name) || files.exists(backupFolderOf(dataFolder) + name);
}

}  // namespace game

#pragma once
// The saved farm as a whole: where its last good copy lies, whether this install holds one, and
// the settling of a save pass that a crash interrupted (before anything reads the files).
// Every save pass writes the time file, so its presence is the mark of a farm that a start-up
// must restore, never replace.
#include <string>
#include <string_view>

#include "save/save_files.hpp"

namespace game {

// The sub-folder of the data folder that holds the last set that loaded without a fault.
inline constexpr std::string_view kBackupFolderName = "/backup";
std::string backupFolderOf(const std::string& dataFolder);

// Rolls an interrupted commit of the set and of its backup forward or back; logs what it did.
void settleSavedFarm(const std::string& dataFolder, SaveFiles& files);

bool savedFarmExists(const std::string& dataFolder, SaveFiles& files);

}  // namespace game

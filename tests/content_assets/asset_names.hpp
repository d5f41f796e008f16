#pragma once
// The picture and sound names the game's code and catalogues rely on, and where to find them.
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

std::filesystem::path artDir();
std::filesystem::path dataDir();
std::filesystem::path soundDir();

// Every .svg below content/art, named like the game names pictures ("ducks/duck01_grown").
std::vector<std::string> allPictures();
std::filesystem::path pictureFile(const std::string& name);

// Names fixed by the game: world pieces, effects, UI kit, eggs, crops and every duck pose.
std::vector<std::string> requiredPictures();
std::vector<std::string> requiredSounds();

std::string readText(const std::filesystem::path& file);

}  // namespace assets

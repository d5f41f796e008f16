#pragma once
// Every picture a catalogue names must exist as content/art/<name>.svg. Kept apart from the
// other rules: the art is drawn separately, and the data can be checked without it.
#include <filesystem>
#include <string>
#include <vector>

namespace game::catalog {

struct Catalogs;

struct PictureUse {
  std::string file;
  std::string entry;
  std::string picture;
};

// Every picture named by the catalogues, with where it is named.
std::vector<PictureUse> picturesUsed(const Catalogs& catalogs);

// Throws a CatalogError for the first picture without its file under `artDir`.
void checkPicturesExist(const Catalogs& catalogs, const std::filesystem::path& artDir);

}  // namespace game::catalog

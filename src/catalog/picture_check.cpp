/*
 * Collects the pictures the catalogues name, together with the file and entry naming them, and
 * checks that the art exists. The two add functions walk the loaded catalogues and append to one
 * shared PictureList; picturesUsed hands the result on, and checkPicturesExist looks for the
 * files.
 */
#include "catalog/picture_check.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"

#include <fmt/format.h>

namespace game::catalog {
namespace {

class PictureList {
 public:
  void add(const char* file, std::string entry, const std::string& picture) {
    uses_.push_back(PictureUse{file, std::move(entry), picture});
  }
  // Moves the collected uses out, so it belongs after the last add.
  std::vector<PictureUse> take() { return std::move(uses_); }

 private:
  std::vector<PictureUse> uses_;
};

// A kind with two pictures adds two uses under the same entry name, so the picture in the message
// tells them apart.
void addDucksAndItems(const Catalogs& c, PictureList& list) {
  for (const auto& d : c.ducks.kinds) {
    list.add(kDuckFile, fmt::format("duck {}", d.duckcode), d.chickPicture);
    list.add(kDuckFile, fmt::format("duck {}", d.duckcode), d.grownPicture);
  }
  for (const auto& i : c.items.kinds) list.add(kItemFile, fmt::format("item {}", i.code), i.picture);
  for (const auto& k : c.crops.kinds) {
    list.add(kCropFile, fmt::format("crop {}", k.itemcode), k.stage1Picture);
    list.add(kCropFile, fmt::format("crop {}", k.itemcode), k.stage2Picture);
  }
  for (const auto& t : c.trees.kinds) {
    list.add(kTreeFile, fmt::format("tree {}", t.code), t.barePicture);
    list.add(kTreeFile, fmt::format("tree {}", t.code), t.fruitPicture);
  }
  for (const auto& e : c.eggs.kinds) {
    list.add(kEggFile, fmt::format("egg {}", e.code), e.waitingPicture);
    list.add(kEggFile, fmt::format("egg {}", e.code), e.readyPicture);
  }
  // The tutorial egg is stored outside kinds, so the loop above does not reach it.
  list.add(kEggFile, "tutorial egg", c.eggs.tutorial.waitingPicture);
  list.add(kEggFile, "tutorial egg", c.eggs.tutorial.readyPicture);
}

void addBooksAndMedals(const Catalogs& c, PictureList& list) {
  for (const auto& e : c.collection.entries) {
    list.add(kCollectionFile, fmt::format("entry {}", e.ducknumber), e.mainPicture);
    list.add(kCollectionFile, fmt::format("entry {}", e.ducknumber), e.rewardPicture);
  }
  for (std::size_t l = 0; l < c.medals.lists.size(); ++l) {
    for (std::size_t i = 0; i < c.medals.lists[l].size(); ++i) {
      // The list number is raised to count from 1 but the medal index stays at 0, matching the
      // entry names loadMedalCatalog uses: the first medal is "list1 medal 0".
      list.add(kMedalFile, fmt::format("list{} medal {}", l + 1, i), c.medals.lists[l][i].picture);
    }
  }
  for (std::size_t g = 0; g < c.guides.guides.size(); ++g) {
    const auto& pages = c.guides.guides[g].pages;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      list.add(kGuideFile, fmt::format("guide {} page {}", g + 1, p + 1), pages[p].picture);
    }
  }
  for (std::size_t g = 0; g < c.tutorial.groups.size(); ++g) {
    const auto& pages = c.tutorial.groups[g];
    for (std::size_t p = 0; p < pages.size(); ++p) {
      list.add(kTutorialFile, fmt::format("group {} page {}", g + 1, p + 1), pages[p].picture);
    }
  }
}

}  // namespace

// Uses keep the order of the walk and repeated pictures stay in, so a picture missing in two
// places is reported at the earlier one.
std::vector<PictureUse> picturesUsed(const Catalogs& catalogs) {
  PictureList list;
  addDucksAndItems(catalogs, list);
  addBooksAndMedals(catalogs, list);
  return list.take();
}

void checkPicturesExist(const Catalogs& catalogs, const std::filesystem::path& artDir) {
  for (const auto& use : picturesUsed(catalogs)) {
    const auto path = artDir / (use.picture + ".svg");
    // With an error code the query returns false instead of throwing, so a path that cannot be
    // examined counts as a missing picture.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
      throw CatalogError(use.file, use.entry,
                         fmt::format("picture \"{}\" has no file art/{}.svg", use.picture, use.picture));
    }
  }
}

}  // namespace game::catalog

// Loading from a content folder on disk: unreadable or malformed files, and the separate check
// that every named picture has its file.
#include "catalog/catalog_fixture.hpp"
#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"
#include "catalog/picture_check.hpp"
#include "catalog/picture_name.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using game::catalog::CatalogError;

// Gives each test a private content folder holding the fixture's documents and a stub SVG for
// every picture they use. A test then damages one thing on disk and looks at the error that
// loading raises.
class ContentFolder : public testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id separates test programs running side by side, and the counter separates tests
    // within one process. The counter is static because gtest builds a new fixture object for each
    // test.
    root_ = fs::temp_directory_path() /
            ("duckisle_catalog_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "art");
    const auto documents = catalog_fixture::smallValidDocuments();
    for (const auto& [file, json] : documents.byFile) write(root_ / "data" / file, json.dump(2));
    const auto catalogs = game::catalog::Catalogs::fromDocuments(documents);
    // The picture list is taken from the catalogs themselves, so a picture added to the fixture
    // gets its stub without a change here. Names such as "items/item012" contain a folder, hence
    // the parent directory made before each write.
    for (const auto& use : game::catalog::picturesUsed(catalogs)) {
      const auto path = root_ / "art" / (use.picture + ".svg");
      fs::create_directories(path.parent_path());
      write(path, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens the file. An existing file is replaced, not appended to.
  static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  // Returns the CatalogError by value. If loading succeeds, the test is marked failed and a blank
  // error lets the caller's comparisons run on; an exception of another type passes through.
  CatalogError loadError() {
    try {
      game::catalog::loadValidatedCatalogs(root_);
    } catch (const CatalogError& e) {
      return e;
    }
    ADD_FAILURE() << "loading did not stop";
    return CatalogError("", "", "");
  }

  fs::path root_;
};

TEST_F(ContentFolder, LoadsWhenEveryFileAndPictureIsThere) {
  const auto catalogs = game::catalog::loadValidatedCatalogs(root_);
  EXPECT_EQ(catalogs.ducks.kinds.size(), 20u);
  EXPECT_EQ(catalogs.farm.ducks.size(), 3u);
}

TEST_F(ContentFolder, MissingCatalogueFileNamesTheFile) {
  fs::remove(root_ / "data" / "medals.json");
  const auto e = loadError();
  EXPECT_EQ(e.file(), "medals.json");
  EXPECT_EQ(e.entry(), "document");
  EXPECT_EQ(e.rule(), "cannot be read");
}

TEST_F(ContentFolder, MalformedJsonNamesTheFile) {
  // The text stops inside an open array, so the file is readable but cannot be parsed.
  write(root_ / "data" / "shop.json", "{\"tabs\": [");
  const auto e = loadError();
  EXPECT_EQ(e.file(), "shop.json");
  EXPECT_EQ(e.entry(), "document");
  EXPECT_THAT(e.rule(), testing::StartsWith("is not valid JSON"));
}

TEST_F(ContentFolder, MissingPictureNamesWhereItIsUsed) {
  struct Case {
    const char* picture;
    const char* file;
    const char* entry;
  };
  // "ui/icon_coin" and "ui/panel" are used by many entries; the expected place is the first of
  // them.
  const Case cases[] = {
      {"items/item012", "items.json", "item 12"},
      {"ducks/duck07_grown", "ducks.json", "duck 7"},
      {"eggs/egg102_ready", "eggs.json", "egg 102"},
      {"trees/tree059_fruit", "trees.json", "tree 59"},
      {"crops/crop14_stage2", "crops.json", "crop 14"},
      {"ui/icon_coin", "collection.json", "entry 0"},
      {"ui/panel", "guides.json", "guide 1 page 1"},
      {"ui/bubble", "tutorial.json", "group 1 page 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const auto path = root_ / "art" / (std::string(c.picture) + ".svg");
    // Renaming instead of deleting lets the loop put the picture back, so only one is missing in
    // each case.
    fs::rename(path, path.string() + ".moved");
    const auto e = loadError();
    EXPECT_EQ(e.file(), c.file);
    EXPECT_EQ(e.entry(), c.entry);
    EXPECT_EQ(e.rule(), "picture \"" + std::string(c.picture) + "\" has no file art/" + c.picture + ".svg");
    fs::rename(path.string() + ".moved", path);
  }
}

TEST_F(ContentFolder, OtherRulesDoNotNeedThePictures) {
  fs::remove_all(root_ / "art");
  EXPECT_NO_THROW(game::catalog::loadCatalogs(root_));
  EXPECT_THROW(game::catalog::loadValidatedCatalogs(root_), CatalogError);
}

TEST(PictureNames, OnlyPlainPathsUnderTheArtFolder) {
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"items/item012", true},  {"ui/slot_selected", true}, {"world/island5", true},
      {"", false},              {"/etc/passwd", false},     {"../content/x", false},
      {"items//item012", false}, {"items/", false},          {"Items/item012", false},
      {"items/item 12", false}, {"items/item012.svg", false}, {"items\\item012", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::catalog::isWellFormedPictureName(c.name), c.accepted) << '"' << c.name << '"';
  }
}

}  // namespace

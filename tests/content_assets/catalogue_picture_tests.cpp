// Every picture name the catalogues in content/data mention must be drawn, and every item of the
// item catalogue has its icon. Missing catalogues fail these tests: there is nothing to skip.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <fmt/format.h>

#include "content_assets/asset_names.hpp"

namespace {

// Used with regex_match, so the whole text has to be a picture name. A new art folder must be
// added to this list, or names in it would go unchecked.
const std::regex kPictureName("(ducks|eggs|items|crops|trees|world|fx|ui)/[A-Za-z0-9_]+");

// Walks down through arrays and objects. Iterating over a JSON object visits its values, so keys
// are not looked at, and the set drops repeated names.
void collectPictureNames(const nlohmann::json& node, std::set<std::string>& into) {
  if (node.is_string()) {
    const std::string text = node.get<std::string>();
    if (std::regex_match(text, kPictureName)) into.insert(text);
  } else if (node.is_structured()) {
    for (const auto& child : node) collectPictureNames(child, into);
  }
}

std::vector<std::filesystem::path> catalogueFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, an absent folder gives an empty list instead of an exception, and the
  // caller's ASSERT then reports it.
  for (const auto& entry : std::filesystem::directory_iterator(assets::dataDir(), error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

// The last three texts must be passed over: one ends in a space, one has no folder and one names a
// folder outside the list.
TEST(CataloguePictures, NamesFoundInTextsAreRecognised) {
  std::set<std::string> found;
  collectPictureNames(nlohmann::json::parse(R"({"a":["ducks/duck01_grown",{"b":"ui/icon_coin"}],
      "c":"items/item012 ", "d":"duck01", "e":"sounds/click"})"), found);
  EXPECT_EQ(found, (std::set<std::string>{"ducks/duck01_grown", "ui/icon_coin"}));
}

TEST(CataloguePictures, EveryReferencedPictureExists) {
  const auto files = catalogueFiles();
  // A data folder without catalogues is a broken content tree, not a pass.
  ASSERT_FALSE(files.empty()) << "no catalogues in " << assets::dataDir();
  for (const auto& file : files) {
    std::set<std::string> names;
    collectPictureNames(nlohmann::json::parse(assets::readText(file)), names);
    for (const std::string& name : names) {
      EXPECT_TRUE(std::filesystem::is_regular_file(assets::pictureFile(name)))
          << file.filename() << " names " << name << ", which is not drawn";
    }
  }
}

TEST(CataloguePictures, EveryItemHasItsIcon) {
  const auto itemsFile = assets::dataDir() / "items.json";
  ASSERT_TRUE(std::filesystem::is_regular_file(itemsFile)) << "no item catalogue at " << itemsFile;
  const nlohmann::json items = nlohmann::json::parse(assets::readText(itemsFile)).at("items");
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) {
    // The icon name is built from the item's code, not read from its picture field: code 12 needs
    // "items/item012".
    const std::string icon = fmt::format("items/item{:03d}", item.at("code").get<int>());
    EXPECT_TRUE(std::filesystem::is_regular_file(assets::pictureFile(icon))) << icon;
  }
}

}  // namespace

/*
 * Says where pictures, catalogues and sounds are found, and lists the names that must exist there.
 * Picture names are paths below the art folder without the extension. allPictures() turns files
 * into such names and pictureFile() turns a name back into a file, so the two must agree on the
 * form.
 */
#include "asset_names.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace assets {

std::filesystem::path artDir() { return std::filesystem::path(DUCKISLE_CONTENT_DIR) / "art"; }
// The environment variable replaces just the catalogue folder, and an empty value counts as unset.
// Pictures and sounds keep their usual places.
std::filesystem::path dataDir() {
  // The catalogue checks are also run over an empty folder, where they must fail.
  if (const char* other = std::getenv("DUCKISLE_TEST_DATA_DIR"); other != nullptr && *other != 0)
    return other;
  return std::filesystem::path(DUCKISLE_CONTENT_DIR) / "data";
}
std::filesystem::path soundDir() { return std::filesystem::path(DUCKISLE_GENERATED_DIR) / "sound"; }

std::vector<std::string> allPictures() {
  std::vector<std::string> names;
  // Throws if the art folder does not exist, so an absent folder cannot pass for one without
  // pictures.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(artDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    // For example, art/ducks/duck01_grown.svg becomes "ducks/duck01_grown". generic_string() keeps
    // the slashes forward on every platform.
    std::filesystem::path relative = std::filesystem::relative(entry.path(), artDir());
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path pictureFile(const std::string& name) { return artDir() / (name + ".svg"); }

std::vector<std::string> requiredPictures() {
  std::vector<std::string> names = {
      "world/tile", "world/tile_watered", "world/house1", "world/house2", "world/house3",
      "world/windmill", "world/shop", "world/storagebox", "world/title_island",
      "fx/burst_plain", "fx/burst_success", "fx/burst_secret", "fx/burst_pudding",
      "fx/burst_growth", "fx/burst_houseup", "fx/burst_harvest", "fx/sparkle", "fx/coin",
      "world/windmill_tower", "world/windmill_blades", "crops/mound", "ui/tool_button",
      "ui/panel", "ui/button", "ui/button_pressed", "ui/tab", "ui/tab_selected", "ui/close",
      "ui/plus", "ui/minus", "ui/slider_track", "ui/slider_fill", "ui/icon_coin", "ui/icon_gem",
      "ui/icon_feed", "ui/medal", "ui/medal_locked", "ui/lock", "ui/stamp", "ui/check",
      "ui/slot", "ui/slot_selected", "ui/bubble", "ui/spotlight_hole", "ui/title_logo"};
  for (int level = 1; level <= 5; ++level) names.push_back(fmt::format("world/island{}", level));
  for (int cloud = 1; cloud <= 3; ++cloud) names.push_back(fmt::format("world/cloud{}", cloud));
  for (int egg : {3, 4, 5, 6, 100, 101, 102}) {
    // Egg numbers are padded to three digits: 3 gives "egg003" and 100 gives "egg100". Crop and
    // fruit numbers below are not padded.
    names.push_back(fmt::format("eggs/egg{:03d}", egg));
    names.push_back(fmt::format("eggs/egg{:03d}_ready", egg));
  }
  for (int produce = 11; produce <= 16; ++produce) {
    names.push_back(fmt::format("crops/crop{}_stage1", produce));
    names.push_back(fmt::format("crops/crop{}_stage2", produce));
    names.push_back(fmt::format("trees/fruit{}", produce));
  }
  // The animator's poses (content/art/README.md): standing, two walk frames front and back,
  // greeting, happy and hungry, for the chick and the grown look of every kind.
  const char* poses[] = {"", "_walk1", "_walk2", "_back", "_back_walk1", "_back_walk2",
                         "_greet", "_happy", "_hungry"};
  // 20 kinds, 2 ages and 9 poses make 360 names. The empty pose is the standing one, so kind 1
  // starts with "ducks/duck01_chick".
  for (int kind = 1; kind <= 20; ++kind) {
    for (const char* age : {"chick", "grown"}) {
      for (const char* pose : poses) names.push_back(fmt::format("ducks/duck{:02d}_{}{}", kind, age, pose));
    }
  }
  return names;
}

std::vector<std::string> requiredSounds() {
  return {"click",  "close",  "coin",  "chick1",  "chick2",   "chick3", "quack1",
          "quack2", "quack3", "feed",  "farm",    "page",     "reward", "levelup",
          "newkind", "eggcrack", "burst", "denied", "harvest", "music_farm", "music_title"};
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error, so a
// caller who cares must check that the file exists first.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace assets

#pragma once
// The 36 medals in three lists of 18, 12 and 6. The first list holds one discovery medal per
// basic kind (index = catalogue position) and per café kind (index = position - 1); the second
// and third hold item medal triples: three medals that count the same items, each with its own
// target.
#include "catalog/json_entry.hpp"

#include <array>
#include <string>
#include <vector>

namespace game::catalog {

// Reward kinds of a medal's two slots.
namespace reward {
inline constexpr int kCoins = 1;
inline constexpr int kGems = 2;
inline constexpr int kFeed = 3;
inline constexpr int kCropUnlock = 4;
inline constexpr int kItemUnlock = 5;
inline constexpr int kHouseUpgrade = 7;
inline constexpr int kHerdPlace = 8;
}  // namespace reward

struct Medal {
  std::string name;
  std::string condition;
  int maxnum = 1;
  int num1 = 0, reward1 = 0;
  int num2 = 0, reward2 = 0;
  std::string reward1txt, reward2txt;
  std::vector<int> codelist;  // item codes an unlock page shows
  std::string picture;

  bool unlocks() const;
};

struct MedalCatalog {
  static constexpr std::array<int, 3> kListSizes = {18, 12, 6};
  std::array<std::vector<Medal>, 3> lists;

  // list is 1, 2 or 3 as the game counts them; index from 0.
  bool has(int list, int index) const;
  const Medal& at(int list, int index) const;
};

inline constexpr const char* kMedalFile = "medals.json";

MedalCatalog loadMedalCatalog(const nlohmann::json& document);

}  // namespace game::catalog

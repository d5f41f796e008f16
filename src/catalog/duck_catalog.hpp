#pragma once
// The twenty duck kinds, in catalogue order: positions 0-11 basic, 12 the secret kind, 13-18
// the café kinds, 19 the pudding kind. A kind's code is its position + 1.
#include "catalog/json_entry.hpp"

#include <array>
#include <string>
#include <vector>

namespace game::catalog {

enum class DuckGroup { Basic, Secret, Cafe, Pudding };

// The levels a duck can have: from the first to the ceiling no feeding passes.
inline constexpr int kFirstDuckLevel = 1;
inline constexpr int kTopDuckLevel = 15;

struct DuckKind {
  int duckcode = 0;
  DuckGroup group = DuckGroup::Basic;
  std::string duckname;
  int duckGold_h = 0;        // coins per hour while fed
  int duckLevel = 1;         // starting level of a new duck
  int duckprice = 0;         // coins paid when sold
  int duckcomposeprice = 0;  // composing price of this kind
  int maxexp = 1;            // feedings per level
  int nowexp = 0;            // starting experience
  int duckeat = 0;           // feed units per feeding
  int feed = 0;              // food capacity, seconds
  float fullfeed = 0;        // starting food time, seconds
  Rgba topcolor;
  std::string chickPicture;
  std::string grownPicture;
  std::array<std::string, 3> chickSounds;
  std::array<std::string, 3> duckSounds;
};

struct DuckCatalog {
  static constexpr int kKindCount = 20;
  static constexpr int kSecretPosition = 12;
  static constexpr int kPuddingPosition = 19;

  std::vector<DuckKind> kinds;

  // The kind with this code; codes run from 1 to 20.
  const DuckKind& byCode(int code) const { return kinds.at(static_cast<std::size_t>(code - 1)); }
  bool hasCode(int code) const { return code >= 1 && code <= static_cast<int>(kinds.size()); }
};

inline constexpr const char* kDuckFile = "ducks.json";

DuckGroup duckGroupOfPosition(int position);
DuckCatalog loadDuckCatalog(const nlohmann::json& document);

}  // namespace game::catalog

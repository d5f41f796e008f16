#pragma once
// The six crop kinds, one per produce code 11..16, the crop yielding code c at position c - 11.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

struct CropKind {
  int itemcode = 0;      // produce code
  std::string name;
  int seed = 0;          // the item code of the seed that grows into this crop
  int Playeritem = 0;    // category stored with a new produce stack
  int croptime = 1;      // growth class 1 (30 s), 2 (1 h) or 3 (6 h)
  int randomnum1 = 0;    // extra harvest units, lower bound (inclusive)
  int randomnum2 = 0;    // extra harvest units, upper bound (exclusive; equal bounds give randomnum1)
  int childNum = 0;      // child pictures that share the crop's draw order
  std::string stage1Picture;
  std::string stage2Picture;
};

struct CropCatalog {
  static constexpr int kKindCount = 6;
  std::vector<CropKind> kinds;

  bool hasProduce(int code) const { return code >= 11 && code < 11 + static_cast<int>(kinds.size()); }
  const CropKind& byProduce(int code) const { return kinds.at(static_cast<std::size_t>(code - 11)); }
};

// Growing seconds of a growth class (the constant table of the crop rules).
int growingSeconds(int croptime);

inline constexpr const char* kCropFile = "crops.json";

CropCatalog loadCropCatalog(const nlohmann::json& document);

}  // namespace game::catalog

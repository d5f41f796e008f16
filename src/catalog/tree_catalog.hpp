#pragma once
// Fruit tree kinds. Each is an item kind tagged "tree"; its fruit is another item kind.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

struct TreeKind {
  int code = 0;       // the tree's own item code
  std::string name;
  int itemcode = 0;   // the fruit's item code
  float timedata = 0; // full countdown, seconds
  float time = 0;     // countdown of a freshly placed tree (equal to timedata)
  int randomnum1 = 0; // extra fruit, lower bound (inclusive)
  int randomnum2 = 0; // extra fruit, upper bound (exclusive)
  int childNum = 0;
  std::string barePicture;
  std::string fruitPicture;
};

struct TreeCatalog {
  std::vector<TreeKind> kinds;

  // The tree kind with this item code, or nullptr.
  const TreeKind* byCode(int code) const;
};

inline constexpr const char* kTreeFile = "trees.json";

TreeCatalog loadTreeCatalog(const nlohmann::json& document);

}  // namespace game::catalog

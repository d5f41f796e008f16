#pragma once
// One entry per item code, code c at position c - 1. The tag says what kind of catalogue object
// the kind is (and so where its inventory icon sits); the category is what a tap with the item
// chosen does on the field.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

// Item categories (`Playeritem`) that the field reacts to, plus the inert produce category.
namespace category {
inline constexpr int kProduce = 2;  // crop produce and fruit: no tap reacts to it
inline constexpr int kSmallItem = 3;
inline constexpr int kRoad = 4;
inline constexpr int kSeed = 5;
inline constexpr int kFruitTree = 8;
inline constexpr int kBigItem = 9;
inline constexpr int kChickPotion = 10;
inline constexpr int kDuckEgg = 11;
}  // namespace category

// The field object a unit becomes when it is placed (or, for a seed, planted).
enum class TemplateKind { None, Decoration, BigItem, Tree, Road, Egg, Crop };

struct Footprint {
  int width = 0;   // lattice tiles along a row
  int height = 0;  // lattice tiles along a column
};

struct ItemKind {
  int code = 0;
  std::string tag;  // "item", "bigitem", "tree", "road", "duckEgg", "miniitem"
  int category = 0;
  std::string name;
  std::string look;  // a short description of the picture, for whoever draws it
  std::string picture;
  TemplateKind templateKind = TemplateKind::None;
  int cropProduce = 0;  // seeds only: the produce code of the crop they grow into
  Footprint footprint;
};

struct ItemCatalog {
  std::vector<ItemKind> kinds;

  bool hasCode(int code) const { return code >= 1 && code <= static_cast<int>(kinds.size()); }
  const ItemKind& byCode(int code) const { return kinds.at(static_cast<std::size_t>(code - 1)); }
};

inline constexpr const char* kItemFile = "items.json";

ItemCatalog loadItemCatalog(const nlohmann::json& document);

}  // namespace game::catalog

#pragma once
// The seven guides of the guide book, in index order: their pages and the reward on the last.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

struct GuidePage {
  std::string picture;
  std::string text;
};

struct Guide {
  std::string title;
  std::vector<GuidePage> pages;
  bool paysGems = false;  // false: the reward button pays coins
  int rewardnum = 0;
};

struct GuideCatalog {
  static constexpr int kGuideCount = 7;
  std::vector<Guide> guides;
};

inline constexpr const char* kGuideFile = "guides.json";

GuideCatalog loadGuideCatalog(const nlohmann::json& document);

}  // namespace game::catalog

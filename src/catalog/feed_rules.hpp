#pragma once
// The feed mill: how much produce one general conversion takes and how much feed it gives.
// The carrot-and-peach recipe is a fixed rule of the game; only its caption is content.
#include "catalog/json_entry.hpp"

#include <string>

namespace game::catalog {

struct FeedRules {
  int plusnum = 0;  // feed gained by one conversion
  int maxnum = 0;   // produce units one conversion takes
  std::string conversionCaption;
  std::string recipeCaption;
};

inline constexpr const char* kFeedFile = "feed.json";

FeedRules loadFeedRules(const nlohmann::json& document);

}  // namespace game::catalog

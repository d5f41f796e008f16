#pragma once
// The four explanation page groups of the first-play tutorial, one after each guided sequence.
#include "catalog/guide_catalog.hpp"
#include "catalog/json_entry.hpp"

#include <array>
#include <vector>

namespace game::catalog {

struct TutorialPages {
  static constexpr int kGroupCount = 4;
  std::array<std::vector<GuidePage>, kGroupCount> groups;
};

inline constexpr const char* kTutorialFile = "tutorial.json";

TutorialPages loadTutorialPages(const nlohmann::json& document);

}  // namespace game::catalog

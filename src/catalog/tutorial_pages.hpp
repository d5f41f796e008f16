#pragma once
// The four explanation page groups of the first-play tutorial, one after each guided sequence.
#include "catalog/guide_catalog.hpp"
#include "catalog/json_entry.hpp"

#include <array>
#include <string>
#include <vector>

namespace game::catalog {

struct TutorialPages {
  static constexpr int kGroupCount = 4;
  std::array<std::vector<GuidePage>, kGroupCount> groups;
  // One short line per step of each guided sequence, telling the player what the spotlight
  // asks for; a sequence may have fewer lines than steps (its later steps then show none).
  std::array<std::vector<std::string>, kGroupCount> stepHints;
};

inline constexpr const char* kTutorialFile = "tutorial.json";

TutorialPages loadTutorialPages(const nlohmann::json& document);

}  // namespace game::catalog

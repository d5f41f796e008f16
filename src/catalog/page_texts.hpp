#pragma once
// The fixed pages' own words: failures the player sees, announcements and a few labels.
#include "catalog/json_entry.hpp"

#include <string>

namespace game::catalog {

struct PageTexts {
  std::string moneyLack, gemLack, feedLack, inventoryFull, herdFull, permitFull, houseFull, islandFull;
  std::string islandLockLevel1;  // lock line of the island upgrade before the first level-up
  std::string coinReceipt, newDuck, secretDuck, goToBook, collectionReceived;
  std::string firstGuide, quitQuestion, updateQuestion, updateNotice, startText, loadingText;
};

inline constexpr const char* kPageFile = "pages.json";

PageTexts loadPageTexts(const nlohmann::json& document);

}  // namespace game::catalog

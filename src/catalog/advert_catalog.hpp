#pragma once
// What the three rewarded-advert offers hand out and say. The advert unit identifiers are app
// settings (content/settings.json), not catalogue data.
#include "catalog/json_entry.hpp"

#include <string>

namespace game::catalog {

struct AdvertCatalog {
  int chickPotionCode = 0;  // the item the potion offer adds
  std::string chickPotionRewardText;
  std::string gemRewardText;
  std::string gemQuotaFullText;
  std::string houseBonusRewardText;
  std::string loadingText;
};

inline constexpr const char* kAdvertFile = "adverts.json";

AdvertCatalog loadAdvertCatalog(const nlohmann::json& document);

}  // namespace game::catalog

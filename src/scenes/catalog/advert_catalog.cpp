/*
 * Fills an AdvertCatalog from one JSON document, taking the reward texts and a code from three
 * nested sections and the loading text from the top level.
 */
#include "scenes/catalog/advert_catalog.hpp"

#include <fmt/format.h>

namespace game::catalog {
namespace {

// An empty text is reported as an error with its key, so a blank string in the document does not
// pass as a valid text.
std::string readText(const JsonEntry& e, const char* key) {
  auto value = e.text(key);
  if (value.empty()) e.fail(fmt::format("{} must not be empty", key));
  return value;
}

}  // namespace

AdvertCatalog loadAdvertCatalog(const nlohmann::json& document) {
  const JsonEntry root(document, kAdvertFile, "document");
  const JsonEntry potion(root.object("chickPotion").node(), kAdvertFile, "chickPotion");
  const JsonEntry gem(root.object("gem").node(), kAdvertFile, "gem");
  const JsonEntry house(root.object("houseBonus").node(), kAdvertFile, "houseBonus");
  AdvertCatalog c;
  c.chickPotionCode = potion.integer("code");
  c.chickPotionRewardText = readText(potion, "rewardText");
  c.gemRewardText = readText(gem, "rewardText");
  c.gemQuotaFullText = readText(gem, "quotaFullText");
  c.houseBonusRewardText = readText(house, "rewardText");
  c.loadingText = readText(root, "loadingText");
  return c;
}

}  // namespace game::catalog

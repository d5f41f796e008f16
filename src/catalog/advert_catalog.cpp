/*
 * Turns the parsed advert document into one AdvertCatalog. The root entry opens the three offer
 * objects, and each of them yields its own fields; the loading text is read from the root itself,
 * outside any single offer.
 */
#include "catalog/advert_catalog.hpp"

namespace game::catalog {

AdvertCatalog loadAdvertCatalog(const nlohmann::json& document) {
  const JsonEntry root(document, kAdvertFile, "document");
  const JsonEntry potion(root.object("chickPotion").node(), kAdvertFile, "chickPotion");
  const JsonEntry gem(root.object("gem").node(), kAdvertFile, "gem");
  const JsonEntry house(root.object("houseBonus").node(), kAdvertFile, "houseBonus");
  AdvertCatalog c;
  c.chickPotionCode = potion.integer("code");
  c.chickPotionRewardText = potion.filledText("rewardText");
  c.gemRewardText = gem.filledText("rewardText");
  c.gemQuotaFullText = gem.filledText("quotaFullText");
  c.houseBonusRewardText = house.filledText("rewardText");
  c.loadingText = root.filledText("loadingText");
  return c;
}

}  // namespace game::catalog

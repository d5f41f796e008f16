#pragma once
// What the three scenes are built from: the catalogues and page texts of content/data, the art
// folder and the save-file key. Loaded once when the scenes are registered, so a catalogue that
// breaks a rule stops the game before the first frame, with a message naming file and entry.
#include <string>
#include <string_view>

#include "ads/ad_settings.hpp"
#include "catalog/advert_catalog.hpp"
#include "catalog/collection_catalog.hpp"
#include "catalog/crop_catalog.hpp"
#include "catalog/duck_catalog.hpp"
#include "catalog/egg_catalog.hpp"
#include "catalog/farm_start.hpp"
#include "catalog/feed_rules.hpp"
#include "catalog/guide_catalog.hpp"
#include "catalog/item_catalog.hpp"
#include "catalog/medal_catalog.hpp"
#include "catalog/page_texts.hpp"
#include "catalog/shop_catalog.hpp"
#include "catalog/tree_catalog.hpp"
#include "catalog/tutorial_pages.hpp"

namespace game {

struct GameContent {
  std::string contentDir;
  std::string artDir;
  std::string saveKey;  // never logged
  std::string cloudDatabaseUrl;  // the version check's database; empty: no check
  AdSettings adSettings;         // advert units, provider and failure setting

  catalog::PageTexts pages;
  catalog::FarmStart farm;
  catalog::DuckCatalog ducks;
  catalog::ItemCatalog items;
  catalog::CropCatalog crops;
  catalog::TreeCatalog trees;
  catalog::FeedRules feed;
  catalog::MedalCatalog medals;
  catalog::ShopCatalog shop;
  catalog::EggCatalog eggs;
  catalog::CollectionCatalog collection;
  catalog::GuideCatalog guides;
  catalog::AdvertCatalog adverts;
  catalog::TutorialPages tutorial;

  // Whether content/art holds this picture; scenes fall back to plain shapes until it does.
  bool hasPicture(std::string_view name) const;
};

// Reads every catalogue under `contentDir`/data and the key from `contentDir`/settings.json.
// Throws catalog::CatalogError when a file is missing, is not JSON or breaks a rule.
GameContent loadGameContent(const std::string& contentDir);

}  // namespace game

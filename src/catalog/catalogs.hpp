#pragma once
// Every content catalogue, loaded together from a content folder. Loading checks each file's
// own rules and then the references between files; a broken catalogue stops start-up with a
// CatalogError naming the file, the entry and the rule.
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

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace game::catalog {

// The parsed JSON of every catalogue file, by file name (as under content/data).
struct CatalogDocuments {
  static const std::array<const char*, 14> kFiles;
  std::map<std::string, nlohmann::json> byFile;

  static CatalogDocuments read(const std::filesystem::path& dataDir);
  const nlohmann::json& at(const std::string& file) const;
};

struct Catalogs {
  DuckCatalog ducks;
  ItemCatalog items;
  CropCatalog crops;
  TreeCatalog trees;
  EggCatalog eggs;
  FeedRules feed;
  CollectionCatalog collection;
  MedalCatalog medals;
  ShopCatalog shop;
  GuideCatalog guides;
  FarmStart farm;
  AdvertCatalog adverts;
  PageTexts pages;
  TutorialPages tutorial;

  // Builds and checks everything but the pictures' files.
  static Catalogs fromDocuments(const CatalogDocuments& documents);
};

// Reads content/data of `contentDir` and checks every rule except that pictures exist.
Catalogs loadCatalogs(const std::filesystem::path& contentDir);

// Start-up: loadCatalogs, then every named picture must exist under content/art.
Catalogs loadValidatedCatalogs(const std::filesystem::path& contentDir);

}  // namespace game::catalog

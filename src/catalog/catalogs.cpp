/*
 * Turns a content folder into one checked Catalogs value. Files are read and parsed, each document
 * goes through its own loader, checkLinks compares the results, and the start-up path then looks
 * for the pictures. Reading is separate from building, so fromDocuments also works on documents
 * already in memory.
 */
#include "catalog/catalogs.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/catalog_links.hpp"
#include "catalog/picture_check.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace game::catalog {
namespace {

// An unreadable file and malformed JSON both become a CatalogError, so callers have one type to
// handle. The error carries the bare file name, not the path.
nlohmann::json readDocument(const std::filesystem::path& path, const std::string& file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogError(file, "document", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw CatalogError(file, "document", fmt::format("is not valid JSON ({})", e.what()));
  }
}

}  // namespace

// This list decides what is read. A file left out of it never reaches byFile, and fromDocuments
// then stops with "is missing".
const std::array<const char*, 14> CatalogDocuments::kFiles = {
    kDuckFile,  kItemFile, kCropFile,  kTreeFile, kEggFile,    kFeedFile, kCollectionFile,
    kMedalFile, kShopFile, kGuideFile, kFarmFile, kAdvertFile, kPageFile, kTutorialFile};

CatalogDocuments CatalogDocuments::read(const std::filesystem::path& dataDir) {
  CatalogDocuments documents;
  for (const char* file : kFiles) documents.byFile[file] = readDocument(dataDir / file, file);
  return documents;
}

// Uses find because std::map's own at would throw an out_of_range that does not name the file.
const nlohmann::json& CatalogDocuments::at(const std::string& file) const {
  const auto it = byFile.find(file);
  if (it == byFile.end()) throw CatalogError(file, "document", "is missing");
  return it->second;
}

Catalogs Catalogs::fromDocuments(const CatalogDocuments& documents) {
  Catalogs c;
  c.ducks = loadDuckCatalog(documents.at(kDuckFile));
  c.items = loadItemCatalog(documents.at(kItemFile));
  c.crops = loadCropCatalog(documents.at(kCropFile));
  c.trees = loadTreeCatalog(documents.at(kTreeFile));
  c.eggs = loadEggCatalog(documents.at(kEggFile));
  c.feed = loadFeedRules(documents.at(kFeedFile));
  c.collection = loadCollectionCatalog(documents.at(kCollectionFile));
  c.medals = loadMedalCatalog(documents.at(kMedalFile));
  c.shop = loadShopCatalog(documents.at(kShopFile));
  c.guides = loadGuideCatalog(documents.at(kGuideFile));
  c.farm = loadFarmStart(documents.at(kFarmFile));
  c.adverts = loadAdvertCatalog(documents.at(kAdvertFile));
  c.pages = loadPageTexts(documents.at(kPageFile));
  c.tutorial = loadTutorialPages(documents.at(kTutorialFile));
  // Has to follow the last load, since the link checks read across all these members.
  checkLinks(c);
  return c;
}

Catalogs loadCatalogs(const std::filesystem::path& contentDir) {
  return Catalogs::fromDocuments(CatalogDocuments::read(contentDir / "data"));
}

Catalogs loadValidatedCatalogs(const std::filesystem::path& contentDir) {
  auto catalogs = loadCatalogs(contentDir);
  checkPicturesExist(catalogs, contentDir / "art");
  return catalogs;
}

}  // namespace game::catalog

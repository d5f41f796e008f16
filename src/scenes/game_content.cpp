#include "scenes/game_content.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.hpp"
#include "save/save_key.hpp"
#include "scenes/catalog/catalog_error.hpp"
#include "scenes/catalog/picture_name.hpp"

namespace game {
namespace {

nlohmann::json readDocument(const std::string& dataDir, const char* file) {
  const auto text = engine::readWholeFile(dataDir + "/" + file);
  if (!text) throw catalog::CatalogError(file, "document", "the file cannot be read");
  auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) throw catalog::CatalogError(file, "document", "is not valid JSON");
  return document;
}

}  // namespace

bool GameContent::hasPicture(std::string_view name) const {
  const std::string picture(name);
  if (!catalog::isWellFormedPictureName(picture)) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(artDir + "/" + picture + ".svg", error);
}

GameContent loadGameContent(const std::string& contentDir) {
  GameContent content;
  content.contentDir = contentDir;
  content.artDir = contentDir + "/art";
  content.saveKey = saveKeyFromSettings(contentDir + "/settings.json");

  const std::string dataDir = contentDir + "/data";
  content.pages = catalog::loadPageTexts(readDocument(dataDir, catalog::kPageFile));
  content.farm = catalog::loadFarmStart(readDocument(dataDir, catalog::kFarmFile));
  content.ducks = catalog::loadDuckCatalog(readDocument(dataDir, catalog::kDuckFile));
  content.items = catalog::loadItemCatalog(readDocument(dataDir, catalog::kItemFile));
  content.crops = catalog::loadCropCatalog(readDocument(dataDir, catalog::kCropFile));
  content.trees = catalog::loadTreeCatalog(readDocument(dataDir, catalog::kTreeFile));
  content.medals = catalog::loadMedalCatalog(readDocument(dataDir, catalog::kMedalFile));
  return content;
}

}  // namespace game

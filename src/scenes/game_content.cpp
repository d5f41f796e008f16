/*
 * Gathers settings, save key and catalogues into one GameContent value that the caller owns, and
 * answers whether the art folder has a given picture.
 */
#include "scenes/game_content.hpp"

#include <filesystem>
#include <utility>

#include "save/save_key.hpp"
#include "update/cloud_database.hpp"
#include "catalog/catalogs.hpp"
#include "catalog/picture_name.hpp"

namespace game {

// Each call looks at the disk and nothing is cached, so the answer follows the folder as it is
// now.
bool GameContent::hasPicture(std::string_view name) const {
  const std::string picture(name);
  // A malformed name is refused before it becomes part of a path.
  if (!catalog::isWellFormedPictureName(picture)) return false;
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception. "ui/button"
  // is looked up as artDir/ui/button.svg.
  return std::filesystem::is_regular_file(artDir + "/" + picture + ".svg", error);
}

GameContent loadGameContent(const std::string& contentDir) {
  GameContent content;
  content.contentDir = contentDir;
  content.artDir = contentDir + "/art";
  content.saveKey = saveKeyFromSettings(contentDir + "/settings.json");
  content.cloudDatabaseUrl = cloudDatabaseUrlFromSettings(contentDir + "/settings.json");
  content.adSettings = adSettingsFromFile(contentDir + "/settings.json");

  // Every catalogue is checked against the others and against the art before any is used.
  catalog::Catalogs all = catalog::loadValidatedCatalogs(contentDir);
  // The local bundle is not used again, so its parts are moved out. A catalogue added to
  // GameContent needs its own line here, or it stays default-constructed.
  content.pages = std::move(all.pages);
  content.farm = std::move(all.farm);
  content.ducks = std::move(all.ducks);
  content.items = std::move(all.items);
  content.crops = std::move(all.crops);
  content.trees = std::move(all.trees);
  content.feed = std::move(all.feed);
  content.medals = std::move(all.medals);
  content.shop = std::move(all.shop);
  content.eggs = std::move(all.eggs);
  content.collection = std::move(all.collection);
  content.guides = std::move(all.guides);
  content.adverts = std::move(all.adverts);
  content.tutorial = std::move(all.tutorial);
  return content;
}

}  // namespace game

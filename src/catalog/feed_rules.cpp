/*
 * Reads the feed mill's amounts and captions from the document and refuses amounts that are not
 * positive.
 */
#include "catalog/feed_rules.hpp"

#include "catalog/catalog_error.hpp"

namespace game::catalog {

FeedRules loadFeedRules(const nlohmann::json& document) {
  // These checks come before document[...] below, since operator[] on a const json is undefined
  // for a missing key. The JsonEntry constructor then makes sure that each section is an object.
  if (!document.is_object()) throw CatalogError(kFeedFile, "document", "must be a JSON object");
  if (!document.contains("conversion")) throw CatalogError(kFeedFile, "document", "must hold \"conversion\"");
  if (!document.contains("recipe")) throw CatalogError(kFeedFile, "document", "must hold \"recipe\"");
  const JsonEntry conversion(document["conversion"], kFeedFile, "conversion");
  FeedRules rules;
  rules.plusnum = conversion.integer("plusnum");
  rules.maxnum = conversion.integer("maxnum");
  if (rules.plusnum <= 0) conversion.fail("plusnum must be greater than 0");
  // With maxnum 0 every press would pass the produce check and give feed for nothing.
  if (rules.maxnum <= 0) conversion.fail("maxnum must be greater than 0");
  rules.conversionCaption = conversion.text("caption");
  // The recipe section supplies nothing but its caption, so a temporary entry is enough; text()
  // returns a copy.
  rules.recipeCaption = JsonEntry(document["recipe"], kFeedFile, "recipe").text("caption");
  return rules;
}

}  // namespace game::catalog

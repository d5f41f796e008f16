/*
 * Loads the six crops and checks the fields that stand on their own; whether the seed and name
 * agree with the items is left to checkLinks. A crop's place in the list fixes its produce code,
 * which is what lets byProduce find a crop by subtraction instead of a search.
 */
#include "catalog/crop_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/extra_yield.hpp"
#include "catalog/fixed_codes.hpp"
#include "catalog/item_catalog.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

#include <tuple>

namespace game::catalog {
namespace {

CropKind readCrop(const JsonEntry& e, int position) {
  CropKind k;
  k.itemcode = e.integer("produce");
  // The crop at position 2 must yield produce 13.
  if (k.itemcode != codes::kFirstProduce + position) {
    e.fail(fmt::format("produce {} must equal its position + 11 ({})", k.itemcode,
                       codes::kFirstProduce + position));
  }
  k.name = e.text("name");
  k.seed = e.integer("seed");
  k.Playeritem = e.integer("Playeritem");
  if (k.Playeritem != category::kProduce) {
    e.fail("Playeritem must be 2, a category that no tap reacts to");
  }
  k.croptime = e.integer("croptime");
  if (k.croptime < 1 || k.croptime > 3) e.fail("croptime must be a growth class from 1 to 3");
  std::tie(k.randomnum1, k.randomnum2) = readExtraBounds(e, "extra yield bounds");
  k.childNum = e.integer("childNum");
  if (k.childNum < 0) e.fail("childNum must not be negative");
  std::tie(k.stage1Picture, k.stage2Picture) = readPicturePair(e, "stage1", "stage2");
  return k;
}

}  // namespace

// Classes outside 1 to 3 give 0 seconds; readCrop refuses them, so loaded crops do not reach the
// default.
int growingSeconds(int croptime) {
  switch (croptime) {
    case 1: return 30;
    case 2: return 3600;
    case 3: return 21600;
    default: return 0;
  }
}

CropCatalog loadCropCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kCropFile, "crops");
  if (list.size() != CropCatalog::kKindCount) {
    throw CatalogError(kCropFile, "document",
                       fmt::format("must hold exactly 6 crops, one per produce code 11 to 16 (holds {})",
                                   list.size()));
  }
  CropCatalog catalog;
  for (int p = 0; p < CropCatalog::kKindCount; ++p) {
    // The label comes from the place, not the JSON, so an error can name the crop even when its
    // produce field is bad.
    const JsonEntry e(list[static_cast<std::size_t>(p)], kCropFile, fmt::format("crop {}", 11 + p));
    catalog.kinds.push_back(readCrop(e, p));
  }
  return catalog;
}

}  // namespace game::catalog

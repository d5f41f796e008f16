/*
 * Loads the collection book and holds it to rules fixed in code. The document must have one entry
 * per duck kind, and each entry must state the position, series and reward its place demands. The
 * list index is therefore the source of truth, and the JSON fields are checked against it. Names
 * and pictures are compared with the duck kinds later, in checkLinks.
 */
#include "catalog/collection_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/duck_catalog.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

namespace game::catalog {
namespace {

// Also the first café position: 12 is still basic, 13 is café.
constexpr int kBasicSeriesSize = 13;

// No return follows the last line, so this relies on JsonEntry::fail never returning.
RewardTag readTag(const JsonEntry& e) {
  const auto tag = e.text("rewardTag");
  if (tag == "money") return RewardTag::money;
  if (tag == "gem") return RewardTag::gem;
  if (tag == "chickMedicine") return RewardTag::chickMedicine;
  e.fail(fmt::format("rewardTag \"{}\" must be money, gem or chickMedicine", tag));
}

const char* tagName(RewardTag tag) {
  switch (tag) {
    case RewardTag::money: return "money";
    case RewardTag::gem: return "gem";
    case RewardTag::chickMedicine: return "chickMedicine";
  }
  return "money";
}

CollectionEntry readEntry(const JsonEntry& e, int position) {
  CollectionEntry c;
  c.ducknumber = e.integer("position");
  if (c.ducknumber != position) {
    e.fail(fmt::format("position {} must equal its place in the list ({})", c.ducknumber, position));
  }
  const auto series = e.text("series");
  c.cafeSeries = position >= kBasicSeriesSize;
  if (series != (c.cafeSeries ? "cafe" : "basic")) {
    e.fail(fmt::format("series must be \"{}\" at position {}", c.cafeSeries ? "cafe" : "basic", position));
  }
  c.ducknum = e.text("ducknum");
  c.duckname = e.text("duckname");
  c.duckcoin = e.text("duckcoin");
  c.rewardTag = readTag(e);
  c.rewardnum = e.integer("rewardnum");
  // Position 5, for example, must say chickMedicine with rewardnum 3. The index is within the
  // table because the loader insists on twenty entries before reading one.
  const auto& expected = kCollectionRewards[static_cast<std::size_t>(position)];
  if (c.rewardTag != expected.tag || c.rewardnum != expected.amount) {
    e.fail(fmt::format("reward must be {} x{} for position {}", tagName(expected.tag), expected.amount,
                       position));
  }
  c.rewardPicture = e.text("reward_m");
  c.mainPicture = e.text("main_m");
  requirePictureName(e.file(), e.entry(), c.rewardPicture);
  requirePictureName(e.file(), e.entry(), c.mainPicture);
  return c;
}

}  // namespace

CollectionCatalog loadCollectionCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kCollectionFile, "entries");
  // The loop below indexes by position without a bounds check, so the size must be settled first.
  if (list.size() != DuckCatalog::kKindCount) {
    throw CatalogError(kCollectionFile, "document",
                       fmt::format("must hold exactly 20 entries, one per duck kind (holds {})", list.size()));
  }
  CollectionCatalog catalog;
  catalog.clear = JsonEntry(document, kCollectionFile, "document").colour("clear");
  for (int p = 0; p < DuckCatalog::kKindCount; ++p) {
    const JsonEntry e(list[static_cast<std::size_t>(p)], kCollectionFile, fmt::format("entry {}", p));
    catalog.entries.push_back(readEntry(e, p));
  }
  return catalog;
}

}  // namespace game::catalog

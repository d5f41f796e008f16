/*
 * Builds the guide list from the document, keeping its order, so guide 1 in an error message is
 * guides[0]. loadGuideCatalog checks the count first and then lets readGuide check and copy one
 * guide at a time; the first broken rule throws and no partial catalogue is returned.
 */
#include "catalog/guide_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

namespace game::catalog {
namespace {

Guide readGuide(const JsonEntry& e) {
  Guide g;
  g.title = e.text("title");
  if (g.title.empty()) e.fail("title must not be empty");
  const auto reward = e.object("reward");
  const auto currency = reward.text("currency");
  // Any other word is refused here, so paysGems being false can only mean coin.
  if (currency != "coin" && currency != "gem") e.fail("reward currency must be coin or gem");
  g.paysGems = currency == "gem";
  g.rewardnum = reward.integer("amount");
  if (g.rewardnum <= 0) e.fail("reward amount must be greater than 0");
  const auto& pages = e.array("pages");
  // The reward button sits on the last page and the next button on every page before it.
  if (pages.size() < 2) e.fail("a guide needs at least 2 pages");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Page errors carry both one-based numbers, for example "guide 3 page 2", built from the
    // guide's own entry name.
    const JsonEntry page(pages[i], e.file(), fmt::format("{} page {}", e.entry(), i + 1));
    GuidePage p{page.text("picture"), page.text("text")};
    requirePictureName(page.file(), page.entry(), p.picture);
    if (p.text.empty()) page.fail("text must not be empty");
    g.pages.push_back(std::move(p));
  }
  return g;
}

}  // namespace

GuideCatalog loadGuideCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kGuideFile, "guides");
  if (list.size() != GuideCatalog::kGuideCount) {
    throw CatalogError(kGuideFile, "document",
                       fmt::format("must hold exactly 7 guides (holds {})", list.size()));
  }
  GuideCatalog catalog;
  for (std::size_t i = 0; i < list.size(); ++i) {
    catalog.guides.push_back(readGuide(JsonEntry(list[i], kGuideFile, fmt::format("guide {}", i + 1))));
  }
  return catalog;
}

}  // namespace game::catalog

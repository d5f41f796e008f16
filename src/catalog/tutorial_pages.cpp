#include "catalog/tutorial_pages.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

namespace game::catalog {

TutorialPages loadTutorialPages(const nlohmann::json& document) {
  const auto& groups = documentArray(document, kTutorialFile, "pageGroups");
  if (groups.size() != TutorialPages::kGroupCount) {
    throw CatalogError(kTutorialFile, "document",
                       fmt::format("must hold exactly 4 page groups (holds {})", groups.size()));
  }
  TutorialPages pages;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto where = fmt::format("group {}", g + 1);
    // The last page's button starts the next sequence, so a group cannot be empty.
    if (!groups[g].is_array() || groups[g].empty()) {
      throw CatalogError(kTutorialFile, where, "must be a non-empty list of pages");
    }
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      const JsonEntry page(groups[g][i], kTutorialFile, fmt::format("{} page {}", where, i + 1));
      GuidePage p{page.text("picture"), page.text("text")};
      requirePictureName(page.file(), page.entry(), p.picture);
      if (p.text.empty()) page.fail("text must not be empty");
      pages.groups[g].push_back(std::move(p));
    }
  }
  return pages;
}

}  // namespace game::catalog

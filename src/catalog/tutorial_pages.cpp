/*
 * Loads the tutorial's page groups and the optional hint lines into one TutorialPages.
 * loadTutorialPages reads the required groups first and then passes the same document to
 * loadStepHints, so a fault in a page is reported ahead of one in a hint. Messages count groups,
 * pages and lines from 1.
 */
#include "catalog/tutorial_pages.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

namespace game::catalog {

namespace {

// The lines are optional: without them the spotlight guides alone.
void loadStepHints(const nlohmann::json& document, TutorialPages& pages) {
  // Leaving here keeps the four hint lists empty, which is a valid result.
  if (!document.is_object() || !document.contains("stepHints")) return;
  const auto& sequences = documentArray(document, kTutorialFile, "stepHints");
  // Once the key is present, four lists are required, though a single list may be empty. The exact
  // count also keeps g inside the fixed array.
  if (sequences.size() != TutorialPages::kGroupCount) {
    throw CatalogError(kTutorialFile, "stepHints",
                       fmt::format("must hold exactly 4 lists of lines (holds {})", sequences.size()));
  }
  for (std::size_t g = 0; g < sequences.size(); ++g) {
    const auto where = fmt::format("stepHints sequence {}", g + 1);
    if (!sequences[g].is_array()) throw CatalogError(kTutorialFile, where, "must be a list of lines");
    for (std::size_t i = 0; i < sequences[g].size(); ++i) {
      const auto& line = sequences[g][i];
      // The type is tested first because get_ref throws the library's own error for a value that
      // is not a string.
      if (!line.is_string() || line.get_ref<const std::string&>().empty())
        throw CatalogError(kTutorialFile, fmt::format("{} line {}", where, i + 1), "must be a non-empty text");
      pages.stepHints[g].push_back(line.get<std::string>());
    }
  }
}

}  // namespace

TutorialPages loadTutorialPages(const nlohmann::json& document) {
  const auto& groups = documentArray(document, kTutorialFile, "pageGroups");
  // The groups array has a fixed size, so this check must come before the loop that indexes it
  // with g.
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
      // Both fields are read before either is checked, so a missing text is reported ahead of a
      // badly formed picture name.
      GuidePage p{page.text("picture"), page.text("text")};
      requirePictureName(page.file(), page.entry(), p.picture);
      if (p.text.empty()) page.fail("text must not be empty");
      pages.groups[g].push_back(std::move(p));
    }
  }
  loadStepHints(document, pages);
  return pages;
}

}  // namespace game::catalog

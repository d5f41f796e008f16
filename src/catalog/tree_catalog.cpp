/*
 * Loads the fruit tree kinds, at least one, and refuses a repeated code. For each array element
 * loadTreeCatalog reads the code, lets readTree read and check the fields, and uses byCode on the
 * kinds kept so far to find duplicates.
 */
#include "catalog/tree_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/extra_yield.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

#include <tuple>

namespace game::catalog {
namespace {

TreeKind readTree(const JsonEntry& e) {
  TreeKind k;
  k.code = e.integer("code");
  k.name = e.text("name");
  k.itemcode = e.integer("fruit");
  k.timedata = e.number("timedata");
  k.time = e.number("time");
  if (k.timedata <= 0) e.fail("timedata must be greater than 0");
  // A new tree counts down from its template's time; anything else would make the first crop
  // of fruit come sooner or later than every later one.
  if (k.time != k.timedata) e.fail("time must equal timedata");
  std::tie(k.randomnum1, k.randomnum2) = readExtraBounds(e, "extra fruit bounds");
  k.childNum = e.integer("childNum");
  if (k.childNum < 1) e.fail("childNum must be at least 1 (the tree picture itself)");
  std::tie(k.barePicture, k.fruitPicture) = readPicturePair(e, "bare", "fruit");
  return k;
}

}  // namespace

// The pointer leads into kinds, so adding a kind may invalidate it.
const TreeKind* TreeCatalog::byCode(int code) const {
  for (const auto& k : kinds) {
    if (k.code == code) return &k;
  }
  return nullptr;
}

TreeCatalog loadTreeCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kTreeFile, "trees");
  if (list.empty()) throw CatalogError(kTreeFile, "document", "must hold at least one fruit tree");
  TreeCatalog catalog;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The code is read first under a positional name, so an entry lacking one is reported as "tree
    // #2"; later errors can then name the tree by its code.
    const int code = JsonEntry(list[i], kTreeFile, fmt::format("tree #{}", i)).integer("code");
    const JsonEntry e(list[i], kTreeFile, fmt::format("tree {}", code));
    auto kind = readTree(e);
    // Tested before the kind is stored, as it would otherwise find itself.
    if (catalog.byCode(kind.code) != nullptr) {
      e.fail(fmt::format("tree code {} is listed twice", kind.code));
    }
    catalog.kinds.push_back(std::move(kind));
  }
  return catalog;
}

}  // namespace game::catalog

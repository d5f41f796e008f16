/*
 * Loads the item list and checks it in two passes. readItem first checks each entry by itself:
 * code, texts, the tag and template pair, category and footprint. checkFixedCodes then looks at
 * the finished catalogue for the codes that game rules name directly. The second pass relies on
 * the first, because byCode finds an item by position and readItem is what ties position to code.
 */
#include "catalog/item_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/fixed_codes.hpp"
#include "catalog/picture_name.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace game::catalog {
namespace {

// One permitted pairing of tag and template, with the categories allowed for it. The tag alone
// does not pick a row, since "miniitem" appears twice: with template "none" for produce and
// potions, and with "crop" for seeds.
struct TagRule {
  std::string_view tag;
  std::string_view templateName;
  TemplateKind templateKind;
  std::array<int, 3> categories;  // 0 pads unused places
};

// What each tag may be: the template it builds and the categories that make sense with it.
constexpr std::array<TagRule, 7> kTagRules = {{
    {"item", "decoration", TemplateKind::Decoration, {category::kSmallItem, 0, 0}},
    {"bigitem", "bigitem", TemplateKind::BigItem, {category::kBigItem, 0, 0}},
    {"tree", "tree", TemplateKind::Tree, {category::kFruitTree, 0, 0}},
    {"road", "road", TemplateKind::Road, {category::kRoad, 0, 0}},
    {"duckEgg", "egg", TemplateKind::Egg, {category::kDuckEgg, 0, 0}},
    {"miniitem", "none", TemplateKind::None, {category::kProduce, category::kChickPotion, 0}},
    {"miniitem", "crop", TemplateKind::Crop, {category::kSeed, 0, 0}},
}};

template <std::size_t N>
bool contains(const std::array<int, N>& list, int code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Finds the row that matches both tag and template, and returns a reference into the constant
// table, which stays valid. tagKnown separates the two failures: an unknown tag, or a known tag
// with a template that does not fit it.
const TagRule& ruleFor(const JsonEntry& e, const std::string& tag, const std::string& templateName) {
  bool tagKnown = false;
  for (const auto& rule : kTagRules) {
    // A matching tag with the wrong template must not end the search: "miniitem" with "crop" fails
    // on the first miniitem row and is found on the next.
    if (rule.tag != tag) continue;
    tagKnown = true;
    if (rule.templateName == templateName) return rule;
  }
  if (!tagKnown) {
    e.fail(fmt::format("tag \"{}\" must be one of item, bigitem, tree, road, duckEgg, miniitem", tag));
  }
  e.fail(fmt::format("template kind \"{}\" does not fit tag \"{}\"", templateName, tag));
}

void checkCategory(const JsonEntry& e, const TagRule& rule, int itemCategory) {
  // The padding zeros would make contains accept category 0, so 0 is refused separately.
  if (!contains(rule.categories, itemCategory) || itemCategory == 0) {
    e.fail(fmt::format("category {} does not fit tag \"{}\" with template \"{}\"", itemCategory,
                       rule.tag, rule.templateName));
  }
}

void checkFootprint(const JsonEntry& e, const ItemKind& k) {
  // Produce, potions and seeds use the templates None and Crop, and must have an empty footprint.
  // The other templates stand on the field and need 1 to 4 tiles each way, so [4, 1] passes and
  // [5, 1] or [0, 1] fails.
  const bool placed = k.templateKind != TemplateKind::None && k.templateKind != TemplateKind::Crop;
  if (placed && (k.footprint.width < 1 || k.footprint.height < 1 || k.footprint.width > 4 ||
                 k.footprint.height > 4)) {
    e.fail("footprint of a field object must be 1 to 4 tiles each way");
  }
  if (!placed && (k.footprint.width != 0 || k.footprint.height != 0)) {
    e.fail("footprint must be [0, 0] for a kind that is never placed on the field");
  }
}

ItemKind readItem(const JsonEntry& e, int position) {
  ItemKind k;
  k.code = e.integer("code");
  // byCode reads kinds[code - 1], so a gap, a duplicate or a swapped pair would return the wrong
  // item. The entry at position 11 must have code 12.
  if (k.code != position + 1) {
    e.fail(fmt::format("code {} must equal its position + 1 ({})", k.code, position + 1));
  }
  k.tag = e.text("tag");
  k.category = e.integer("category");
  k.name = e.text("name");
  if (k.name.empty()) e.fail("name must not be empty");
  k.look = e.text("look");
  k.picture = e.text("picture");
  requirePictureName(e.file(), e.entry(), k.picture);
  const auto templ = e.object("template");
  // The rule is looked up before the category check, which needs its list, and it also sets
  // templateKind for the crop and footprint checks.
  const auto& rule = ruleFor(e, k.tag, templ.text("kind"));
  k.templateKind = rule.templateKind;
  checkCategory(e, rule, k.category);
  if (k.templateKind == TemplateKind::Crop) {
    k.cropProduce = templ.integer("crop");
    if (k.cropProduce < codes::kFirstProduce || k.cropProduce > codes::kLastProduce) {
      e.fail(fmt::format("seed template crop {} must be a produce code from 11 to 16", k.cropProduce));
    }
  } else if (templ.has("crop")) {
    // A crop field on any other template is refused, not ignored, so cropProduce stays 0 for
    // everything but seeds.
    e.fail("only a seed (category 5) names a crop template");
  }
  const auto [w, h] = e.integerPair("footprint");
  k.footprint = Footprint{w, h};
  checkFootprint(e, k);
  return k;
}

// Checks that a code exists and has the tag and category a game rule expects; `why` goes into the
// error to tell the content writer which rule needs it.
void requireKind(const ItemCatalog& c, int code, std::string_view tag, int itemCategory,
                 std::string_view why) {
  const std::string entry = fmt::format("item {}", code);
  if (!c.hasCode(code)) throw CatalogError(kItemFile, entry, fmt::format("is missing ({})", why));
  const auto& k = c.byCode(code);
  if (k.tag != tag || k.category != itemCategory) {
    throw CatalogError(kItemFile, entry,
                       fmt::format("must have tag \"{}\" and category {} ({})", tag, itemCategory, why));
  }
}

// Calls byCode without asking hasCode, so the code must be known to exist. checkFixedCodes calls
// it after requireKind has passed the whole produce range.
void requireNamed(const ItemCatalog& c, int code, std::string_view name) {
  if (c.byCode(code).name != name) {
    throw CatalogError(kItemFile, fmt::format("item {}", code),
                       fmt::format("must be named \"{}\" (the feed recipe uses it)", name));
  }
}

// treesFit widens the accepted categories: the garden family may include fruit trees, the farm
// things may not. Like requireNamed, it expects the code to exist; the minimum list length of 102
// covers both families, whose highest code is 88.
void requireFamilyMember(const ItemCatalog& c, int code, std::string_view family, bool treesFit) {
  const auto& k = c.byCode(code);
  const bool fits = k.category == category::kSmallItem || k.category == category::kBigItem ||
                    (treesFit && k.category == category::kFruitTree);
  if (!fits) {
    throw CatalogError(kItemFile, fmt::format("item {}", code),
                       fmt::format("is counted by the {} medals, so it must be a {}", family,
                                   treesFit ? "decoration, big item or fruit tree"
                                            : "decoration or big item"));
  }
}

void checkFixedCodes(const ItemCatalog& c) {
  for (const int egg : codes::kEggs) requireKind(c, egg, "duckEgg", category::kDuckEgg, "a duck egg");
  for (int p = codes::kFirstProduce; p <= codes::kLastProduce; ++p) {
    requireKind(c, p, "miniitem", category::kProduce, "crop produce");
  }
  requireNamed(c, codes::kCarrot, "당근");
  requireNamed(c, codes::kPeach, "복숭아");
  for (const int code : codes::kFarmThingFamily) requireFamilyMember(c, code, "farm things", false);
  for (const int code : codes::kGardenFamily) requireFamilyMember(c, code, "flowers and trees", true);
  // No fixed code is set for the potion, so any item of that category satisfies the rule.
  const bool hasPotion = std::any_of(c.kinds.begin(), c.kinds.end(), [](const ItemKind& k) {
    return k.category == category::kChickPotion;
  });
  if (!hasPotion) throw CatalogError(kItemFile, "document", "must hold a chick potion (category 10)");
}

}  // namespace

ItemCatalog loadItemCatalog(const nlohmann::json& document) {
  const auto& list = documentArray(document, kItemFile, "items");
  // The length is tested before any item is read, so a short list gives one clear error. Longer
  // lists are fine, and their extra items go through the same readItem checks.
  if (list.size() < static_cast<std::size_t>(codes::kLowestLastCode)) {
    throw CatalogError(kItemFile, "document",
                       fmt::format("must hold every item code from 1 to at least {} (holds {})",
                                   codes::kLowestLastCode, list.size()));
  }
  ItemCatalog catalog;
  catalog.kinds.reserve(list.size());
  for (std::size_t p = 0; p < list.size(); ++p) {
    const JsonEntry e(list[p], kItemFile, fmt::format("item {}", p + 1));
    catalog.kinds.push_back(readItem(e, static_cast<int>(p)));
  }
  checkFixedCodes(catalog);
  return catalog;
}

}  // namespace game::catalog

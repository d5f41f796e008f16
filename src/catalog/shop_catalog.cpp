/*
 * Loads the shop in two stages. Tabs and egg pages are first read entry by entry through the
 * shared readEntries, which checks what one entry can show by itself. Then checkEggPage and
 * checkPlacementRules apply the rules that depend on where an entry stands or on the other
 * entries. Both stages name entries with shopEntryName, and the placement rules also read the tab
 * back out of that name.
 */
#include "catalog/shop_catalog.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/fixed_codes.hpp"
#include "catalog/item_catalog.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace game::catalog {
namespace {

constexpr std::array<const char*, 3> kListNames = {"shop1", "shop2", "shop3"};

Currency readCurrency(const JsonEntry& e) {
  const auto currency = e.text("currency");
  if (currency == "coin") return Currency::Coin;
  if (currency == "gem") return Currency::Gem;
  // fail does not return, so no value is needed after it.
  e.fail(fmt::format("currency \"{}\" must be coin or gem", currency));
}

// Code, playeritem and itemprice are not read and keep their default of 0; code that handles
// entries must look at kind before using them.
ShopEntry readIslandUpgrade(const JsonEntry& e) {
  ShopEntry s;
  s.kind = ShopEntryKind::IslandUpgrade;
  s.itemText = e.text("itemText");
  if (e.has("lockMedal")) e.fail("the island upgrade is locked by the medal count, not by one medal");
  return s;
}

// When describedByList is true the list carries one shared description, so an item's own text may
// be empty. The itemText key is read either way.
ShopEntry readEntry(const JsonEntry& e, bool describedByList) {
  if (e.has("kind")) {
    if (e.text("kind") != "islandUpgrade") e.fail("kind must be \"islandUpgrade\" when given");
    return readIslandUpgrade(e);
  }
  ShopEntry s;
  s.code = e.integer("code");
  s.playeritem = e.integer("playeritem");
  s.itemprice = e.integer("itemprice");
  if (s.itemprice <= 0) e.fail("itemprice must be greater than 0");
  s.currency = readCurrency(e);
  s.itemText = e.text("itemText");
  if (!describedByList && s.itemText.empty()) e.fail("itemText must not be empty");
  // Without this key lockMedal stays empty, which marks an entry that does not start locked.
  if (e.has("lockMedal")) {
    const auto lock = e.object("lockMedal");
    s.lockMedal = MedalRef{lock.integer("list"), lock.integer("index")};
  }
  return s;
}

std::vector<ShopEntry> readEntries(const JsonEntry& owner, const std::string& list, bool describedByList) {
  std::vector<ShopEntry> out;
  const auto& entries = owner.array("entries");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out.push_back(readEntry(JsonEntry(entries[i], kShopFile, shopEntryName(list, i)), describedByList));
  }
  return out;
}

ShopTab readTab(const JsonEntry& e, std::size_t index) {
  ShopTab tab;
  tab.title = e.text("title");
  tab.list = e.text("list");
  // The position fixes the name: the first tab must be "shop1". checkPlacementRules relies on this
  // when it recognises a tab by its name.
  if (tab.list != kListNames[index]) e.fail(fmt::format("list must be \"{}\"", kListNames[index]));
  tab.uniformDescription = e.flag("uniformDescription");
  tab.entries = readEntries(e, tab.list, tab.uniformDescription);
  return tab;
}

EggPage readEggPage(const JsonEntry& e, const char* family) {
  EggPage page;
  page.title = e.text("title");
  page.family = e.text("family");
  if (page.family != family) e.fail(fmt::format("family must be \"{}\"", family));
  page.entries = readEntries(e, "eggs " + page.family, false);
  return page;
}

// A code must be a listed egg and lie on the right side of kCoffeeEgg, where café codes begin. For
// a basic egg on the "cafe" page the last comparison is false == true, so it is refused.
bool isEggOfFamily(int code, const std::string& family) {
  const bool cafe = code >= codes::kCoffeeEgg;
  const bool egg = std::find(codes::kEggs.begin(), codes::kEggs.end(), code) != codes::kEggs.end();
  return egg && cafe == (family == "cafe");
}

void checkEggPage(const EggPage& page) {
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    const auto& s = page.entries[i];
    const auto where = shopEntryName("eggs " + page.family, i);
    // The kind is tested as well because egg pages use the same reader as the tabs, which also
    // accepts an island upgrade.
    if (s.kind != ShopEntryKind::Item || !isEggOfFamily(s.code, page.family)) {
      throw CatalogError(kShopFile, where, fmt::format("the {} egg page sells only {} eggs", page.family,
                                                       page.family));
    }
    if (s.lockMedal) throw CatalogError(kShopFile, where, "egg entries are never medal-locked");
  }
}

void checkPlacementRules(const ShopCatalog& shop) {
  int islandEntries = 0;
  std::set<int> seen;
  shop.forEachEntry([&](const ShopEntry& s, const std::string& where) {
    if (s.kind == ShopEntryKind::IslandUpgrade) {
      ++islandEntries;
      // rfind with position 0 tests the start of the name alone. The blank after shop1 ends the
      // list name, so "shop1 entry 4" matches and "shop2 entry 4" does not.
      if (where.rfind("shop1 ", 0) != 0) {
        throw CatalogError(kShopFile, where, "the island upgrade entry belongs in shop1");
      }
      // Leaves before the duplicate check, since the upgrade has no item code of its own to
      // compare.
      return;
    }
    // The set spans the tabs and the egg pages, so one code in both shop2 and shop3 is a
    // duplicate.
    if (!seen.insert(s.code).second) {
      throw CatalogError(kShopFile, where, fmt::format("item {} is sold twice", s.code));
    }
    // The shop re-examines medal locks only in its second and third lists.
    if (s.lockMedal && where.rfind("shop1 ", 0) == 0) {
      throw CatalogError(kShopFile, where, "medal-locked entries must be in shop2 or shop3");
    }
  });
  // Counted after the whole walk, so that none and two or more are both caught.
  if (islandEntries != 1) {
    throw CatalogError(kShopFile, "document", "must hold exactly one island upgrade entry");
  }
}

}  // namespace

std::string shopEntryName(const std::string& list, std::size_t index) {
  return fmt::format("{} entry {}", list, index);
}

ShopCatalog loadShopCatalog(const nlohmann::json& document) {
  const auto& tabs = documentArray(document, kShopFile, "tabs");
  if (tabs.size() != 3) throw CatalogError(kShopFile, "document", "must hold exactly 3 item tabs");
  ShopCatalog shop;
  for (std::size_t i = 0; i < 3; ++i) {
    shop.tabs[i] = readTab(JsonEntry(tabs[i], kShopFile, fmt::format("tab {}", i + 1)), i);
  }
  // Looking up a missing key on a const json object is not allowed, so the key's presence is
  // settled before the lookup below.
  if (!document.contains("eggTab")) throw CatalogError(kShopFile, "document", "must hold the \"eggTab\"");
  const JsonEntry eggTab(document["eggTab"], kShopFile, "egg tab");
  shop.eggTabTitle = eggTab.text("title");
  const auto& pages = eggTab.array("pages");
  if (pages.size() != 2) eggTab.fail("must hold exactly 2 pages: basic eggs, then café eggs");
  shop.eggPages[0] = readEggPage(JsonEntry(pages[0], kShopFile, "egg page 1"), "basic");
  shop.eggPages[1] = readEggPage(JsonEntry(pages[1], kShopFile, "egg page 2"), "cafe");
  for (const auto& page : shop.eggPages) checkEggPage(page);
  // Runs last because it needs the tabs and both egg pages filled.
  checkPlacementRules(shop);
  return shop;
}

}  // namespace game::catalog

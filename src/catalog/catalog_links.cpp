/*
 * Compares the loaded catalogues with one another and throws a CatalogError at the first mismatch.
 * checkLinks is the one way in; it runs the helpers in turn, and each reads the same const
 * Catalogs and changes nothing. Seeds, fruit trees and medal unlocks are checked in both
 * directions, so neither side can name a partner that does not name it back. The helpers lean on
 * what the single-file loaders have already settled, such as the collection's position order, so
 * they must run after every catalogue is filled.
 */
#include "catalog/catalog_links.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/catalogs.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game::catalog {
namespace {

// The first loop goes from crop to seed and the second from seed back to crop. Together they make
// the pairing one to one, which neither loop could prove alone.
void checkCrops(const Catalogs& c) {
  for (const auto& crop : c.crops.kinds) {
    const auto entry = fmt::format("crop {}", crop.itemcode);
    // The order of the three tests matters: hasCode goes first, so that byCode is reached only
    // with a code the item catalogue knows. The last test closes the circle: the seed must grow
    // into the very crop that names it.
    const bool seedFits = c.items.hasCode(crop.seed) &&
                          c.items.byCode(crop.seed).templateKind == TemplateKind::Crop &&
                          c.items.byCode(crop.seed).cropProduce == crop.itemcode;
    if (!seedFits) {
      throw CatalogError(kCropFile, entry,
                         fmt::format("seed {} must be a seed item whose template is crop {}", crop.seed,
                                     crop.itemcode));
    }
    if (crop.name != c.items.byCode(crop.itemcode).name) {
      throw CatalogError(kCropFile, entry, "name must equal the produce item's name");
    }
  }
  // Every seed must grow into a crop some crop entry also names as its seed.
  for (const auto& item : c.items.kinds) {
    if (item.templateKind != TemplateKind::Crop) continue;
    // Two seeds for one crop fail here. If two seed items both have produce 11 as their template,
    // crop 11 has room for one seed code, so the other item does not match and is reported.
    if (c.crops.byProduce(item.cropProduce).seed != item.code) {
      throw CatalogError(kItemFile, fmt::format("item {}", item.code),
                         fmt::format("seed template crop {} names another seed", item.cropProduce));
    }
  }
}

// A tree is an item and an entry in the tree catalogue under the same code. The first loop starts
// from the entries, the second from the items, so a missing half is found on either side.
void checkTrees(const Catalogs& c) {
  for (const auto& tree : c.trees.kinds) {
    const auto entry = fmt::format("tree {}", tree.code);
    if (!c.items.hasCode(tree.code) || c.items.byCode(tree.code).tag != "tree") {
      throw CatalogError(kTreeFile, entry, "code must be an item tagged \"tree\"");
    }
    // The item lookup relies on the check above, which has already thrown if the code is unknown.
    if (tree.name != c.items.byCode(tree.code).name) {
      throw CatalogError(kTreeFile, entry, "name must equal the tree item's name");
    }
    // Picked fruit keeps whatever category the harvest leaves; fruit must be inert produce.
    if (!c.items.hasCode(tree.itemcode) || c.items.byCode(tree.itemcode).category != category::kProduce) {
      throw CatalogError(kTreeFile, entry,
                         fmt::format("fruit {} must be an item of category 2 (produce)", tree.itemcode));
    }
  }
  // Without this way round, an item could carry the tree tag while trees.byCode returns null for
  // it.
  for (const auto& item : c.items.kinds) {
    if (item.tag == "tree" && c.trees.byCode(item.code) == nullptr) {
      throw CatalogError(kItemFile, fmt::format("item {}", item.code), "fruit tree has no entry in trees.json");
    }
  }
}

// The egg loader has already pinned each code to its place in the list, so only the names are left
// to compare.
void checkEggs(const Catalogs& c) {
  for (const auto& egg : c.eggs.kinds) {
    if (egg.name != c.items.byCode(egg.code).name) {
      throw CatalogError(kEggFile, fmt::format("egg {}", egg.code), "name must equal the egg item's name");
    }
  }
}

void checkCollection(const Catalogs& c) {
  for (const auto& entry : c.collection.entries) {
    // ducknumber is a position counted from 0, not a duck code: entry 0 belongs to the kind with
    // duckcode 1. The collection loader forces it to equal the entry's place, so it stays within
    // the twenty kinds.
    const auto& kind = c.ducks.kinds.at(static_cast<std::size_t>(entry.ducknumber));
    const auto where = fmt::format("entry {}", entry.ducknumber);
    if (entry.duckname != kind.duckname) {
      throw CatalogError(kCollectionFile, where, fmt::format("duckname must be \"{}\"", kind.duckname));
    }
    if (entry.mainPicture != kind.grownPicture) {
      throw CatalogError(kCollectionFile, where,
                         fmt::format("main_m must be the kind's grown picture \"{}\"", kind.grownPicture));
    }
  }
}

void checkMedals(const Catalogs& c) {
  // Medal lists are numbered from 1 in the data and in messages but stored from 0, so list 3 is
  // lists[2]. Medals inside a list count from 0 in both.
  for (int list = 1; list <= 3; ++list) {
    const auto& medals = c.medals.lists[static_cast<std::size_t>(list - 1)];
    for (std::size_t i = 0; i < medals.size(); ++i) {
      // Codes are checked for every medal, whether or not its reward unlocks anything; an empty
      // codelist passes.
      for (const int code : medals[i].codelist) {
        if (!c.items.hasCode(code)) {
          throw CatalogError(kMedalFile, fmt::format("list{} medal {}", list, i),
                             fmt::format("codelist code {} is not an item code", code));
        }
      }
    }
  }
}

// An entry without a lock gives false, because the optional is tested before it is read.
bool lockedBy(const ShopEntry& s, int list, int index) {
  return s.lockMedal && s.lockMedal->list == list && s.lockMedal->index == index;
}

void checkShopEntry(const Catalogs& c, const ShopEntry& s, const std::string& where) {
  // Island upgrades leave before the item lookup, so their code need not be an item code and their
  // other fields are not compared.
  if (s.kind == ShopEntryKind::IslandUpgrade) return;
  if (!c.items.hasCode(s.code)) {
    throw CatalogError(kShopFile, where, fmt::format("code {} is not an item code", s.code));
  }
  const auto& item = c.items.byCode(s.code);
  if (s.playeritem != item.category) {
    throw CatalogError(kShopFile, where,
                       fmt::format("playeritem {} must equal the category of item {} ({})", s.playeritem,
                                   s.code, item.category));
  }
  // The rest concerns locks alone; an entry without one is finished once its code and category
  // agree.
  if (!s.lockMedal) return;
  const auto [list, index] = *s.lockMedal;
  if (!c.medals.has(list, index)) {
    throw CatalogError(kShopFile, where, fmt::format("lockMedal list{} medal {} does not exist", list, index));
  }
  const auto& medal = c.medals.at(list, index);
  // Both halves are needed: the medal must give an unlock reward and its codelist must hold this
  // item. A medal listing 40 and 41 may lock an entry that sells 40, but not one that sells 42.
  const bool listed = std::find(medal.codelist.begin(), medal.codelist.end(), s.code) != medal.codelist.end();
  if (!medal.unlocks() || !listed) {
    throw CatalogError(kShopFile, where,
                       fmt::format("lockMedal list{} medal {} must have an unlock reward listing item {}", list,
                                   index, s.code));
  }
}

// An unlock page that shows an item nothing unlocks would promise the player something false.
void checkUnlocksHaveEntries(const Catalogs& c) {
  // This is the reverse of the lock check in checkShopEntry, going from each listed code to the
  // shop.
  for (int list = 1; list <= 3; ++list) {
    const auto& medals = c.medals.lists[static_cast<std::size_t>(list - 1)];
    for (std::size_t i = 0; i < medals.size(); ++i) {
      for (const int code : medals[i].codelist) {
        bool found = false;
        c.shop.forEachEntry([&](const ShopEntry& s, const std::string&) {
          // The code and the lock must match on the same entry; an unlocked entry for the item
          // does not count. The visit is not cut short by a match, so "found ||" keeps an earlier
          // hit from being overwritten by later entries.
          found = found || (s.code == code && lockedBy(s, list, static_cast<int>(i)));
        });
        if (!found) {
          throw CatalogError(kMedalFile, fmt::format("list{} medal {}", list, i),
                             fmt::format("unlocks item {}, but no shop entry of it waits for this medal", code));
        }
      }
    }
  }
}

// Each entry is checked on its own first, so a bad code or lock is reported against the shop file
// before the medals are searched for unmet promises.
void checkShop(const Catalogs& c) {
  c.shop.forEachEntry([&](const ShopEntry& s, const std::string& where) { checkShopEntry(c, s, where); });
  checkUnlocksHaveEntries(c);
}

void checkFarmDucks(const Catalogs& c) {
  for (std::size_t i = 0; i < c.farm.ducks.size(); ++i) {
    const auto& d = c.farm.ducks[i];
    const auto where = fmt::format("ducks[{}]", i);
    if (!c.ducks.hasCode(d.duckcode)) {
      throw CatalogError(kFarmFile, where, fmt::format("duckcode {} is not a duck kind", d.duckcode));
    }
    const auto& kind = c.ducks.byCode(d.duckcode);
    if (d.duckLevel < kFirstDuckLevel || d.duckLevel > kTopDuckLevel)
      throw CatalogError(kFarmFile, where, "duckLevel must be from 1 to 15");
    // The top is excluded: with maxexp 5, values 0 to 4 pass and 5 fails. The duck loader holds a
    // kind's starting experience to the same range.
    if (d.nowexp < 0 || d.nowexp >= kind.maxexp) {
      throw CatalogError(kFarmFile, where, "nowexp must be from 0 to the kind's maxexp - 1");
    }
    // Both ends are allowed, so a farm duck may start empty or completely full.
    if (d.fullfeed < 0 || d.fullfeed > static_cast<float>(kind.feed)) {
      throw CatalogError(kFarmFile, where, "fullfeed must be from 0 to the kind's food capacity");
    }
  }
}

void checkFarmObjects(const Catalogs& c) {
  for (const auto& stack : c.farm.inventory) {
    if (!c.items.hasCode(stack.code)) {
      throw CatalogError(kFarmFile, "inventory[0]", fmt::format("code {} is not an item code", stack.code));
    }
  }
  for (std::size_t i = 0; i < c.farm.decorations.size(); ++i) {
    const int code = c.farm.decorations[i].code;
    // hasCode guards the byCode calls after it. An unknown code therefore makes placeable false
    // and gets the same message as an item of the wrong category.
    const bool placeable = c.items.hasCode(code) && (c.items.byCode(code).category == category::kSmallItem ||
                                                     c.items.byCode(code).category == category::kBigItem ||
                                                     c.items.byCode(code).category == category::kRoad);
    if (!placeable) {
      throw CatalogError(kFarmFile, fmt::format("decorations[{}]", i),
                         fmt::format("code {} must be a decoration, big item or road piece", code));
    }
  }
  for (std::size_t i = 0; i < c.farm.trees.size(); ++i) {
    if (c.trees.byCode(c.farm.trees[i].code) == nullptr) {
      throw CatalogError(kFarmFile, fmt::format("trees[{}]", i),
                         fmt::format("code {} is not a fruit tree", c.farm.trees[i].code));
    }
  }
}

void checkAdverts(const Catalogs& c) {
  const int code = c.adverts.chickPotionCode;
  if (!c.items.hasCode(code) || c.items.byCode(code).category != category::kChickPotion) {
    throw CatalogError(kAdvertFile, "chickPotion",
                       fmt::format("code {} must be an item of category 10 (chick potion)", code));
  }
}

}  // namespace

// The first broken rule ends the run, so with several mistakes in the content this order decides
// which is reported.
void checkLinks(const Catalogs& catalogs) {
  checkCrops(catalogs);
  checkTrees(catalogs);
  checkEggs(catalogs);
  checkCollection(catalogs);
  checkMedals(catalogs);
  checkShop(catalogs);
  checkFarmDucks(catalogs);
  checkFarmObjects(catalogs);
  checkAdverts(catalogs);
}

}  // namespace game::catalog

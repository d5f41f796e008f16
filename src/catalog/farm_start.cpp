/*
 * Turns the starting farm document into a FarmStart, or throws a CatalogError that names the entry
 * at fault. loadFarmStart reads the counters, the house and the buildings itself, then hands the
 * same FarmStart to readDucks, readInventory and readField, which append to its lists. Cells pass
 * through toCell on the way in, so a stored cell lies inside the lattice. checkCellsFree has to
 * run last, because it compares cells across lists that must already be filled.
 */
#include "catalog/farm_start.hpp"

#include "catalog/catalog_error.hpp"
#include "catalog/fixed_codes.hpp"

#include <fmt/format.h>

#include <map>

namespace game::catalog {
namespace {

// Rows and columns both run from 0 to 9, so [9, 0] passes and [10, 0] fails. The error goes to e,
// the entry that holds the cell.
LatticeCell toCell(const JsonEntry& e, std::pair<int, int> rc) {
  if (rc.first < 0 || rc.first >= FarmStart::kLatticeSide || rc.second < 0 ||
      rc.second >= FarmStart::kLatticeSide) {
    e.fail(fmt::format("cell [{}, {}] lies outside the 10 x 10 starting lattice", rc.first, rc.second));
  }
  return LatticeCell{rc.first, rc.second};
}

LatticeCell readCell(const JsonEntry& e, std::string_view key) { return toCell(e, e.integerPair(key)); }

// JsonEntry keeps a pointer to the node it is given, so the wrapper must outlive the read. The
// cell comes back by value, and nothing points at the wrapper afterwards.
LatticeCell cellOfArrayElement(const nlohmann::json& node, const std::string& entry) {
  // A bare [row, column] pair: wrap it so the pair reader can report on it.
  const nlohmann::json wrapper = {{"cell", node}};
  return readCell(JsonEntry(wrapper, kFarmFile, entry), "cell");
}

// Calls f on the elements in list order, each with a name such as "ducks[2]", so an error shows
// the zero-based position. A missing key or a value that is not a list throws; an empty list
// passes without a call.
template <class F>
void forEach(const nlohmann::json& document, const char* key, F&& f) {
  // This test must come before document[key]: operator[] on a const json is undefined for a
  // missing key.
  if (!document.contains(key) || !document[key].is_array()) {
    throw CatalogError(kFarmFile, "document", fmt::format("must hold a list \"{}\"", key));
  }
  const auto& list = document[key];
  for (std::size_t i = 0; i < list.size(); ++i) f(list[i], fmt::format("{}[{}]", key, i));
}

void readDucks(const nlohmann::json& document, FarmStart& farm) {
  forEach(document, "ducks", [&](const nlohmann::json& node, const std::string& entry) {
    const JsonEntry e(node, kFarmFile, entry);
    farm.ducks.push_back(FarmDuck{e.integer("duckcode"), e.integer("duckLevel"), e.integer("nowexp"),
                                  e.number("fullfeed"), readCell(e, "cell")});
  });
  // The count is tested after the loop, so a malformed duck is reported before a wrong number of
  // ducks.
  if (farm.ducks.size() != FarmStart::kStartingDucks) {
    throw CatalogError(kFarmFile, "ducks",
                       fmt::format("a new farm must start with exactly 3 ducks (has {})", farm.ducks.size()));
  }
}

void readInventory(const nlohmann::json& document, FarmStart& farm) {
  forEach(document, "inventory", [&](const nlohmann::json& node, const std::string& entry) {
    const JsonEntry e(node, kFarmFile, entry);
    farm.inventory.push_back(FarmStack{e.integer("slot"), e.integer("code"), e.integer("count")});
  });
  // The size test stands first, so inventory[0] is read only when that element exists.
  if (farm.inventory.size() != 1 || farm.inventory[0].slot != 0 || farm.inventory[0].count != 1) {
    throw CatalogError(kFarmFile, "inventory",
                       "a new farm must hold exactly one unit, in inventory slot 0");
  }
}

void readField(const nlohmann::json& document, FarmStart& farm) {
  forEach(document, "decorations", [&](const nlohmann::json& node, const std::string& entry) {
    const JsonEntry e(node, kFarmFile, entry);
    farm.decorations.push_back(FarmObject{e.integer("code"), readCell(e, "cell")});
  });
  // These elements are bare pairs, and the JsonEntry constructor refuses anything but an object,
  // so they go through cellOfArrayElement.
  forEach(document, "wateredGround", [&](const nlohmann::json& node, const std::string& entry) {
    farm.wateredGround.push_back(cellOfArrayElement(node, entry));
  });
  forEach(document, "crops", [&](const nlohmann::json& node, const std::string& entry) {
    const JsonEntry e(node, kFarmFile, entry);
    const FarmObject crop{e.integer("produce"), readCell(e, "cell")};
    if (crop.code < codes::kFirstProduce || crop.code > codes::kLastProduce) {
      e.fail("produce must be a crop produce code from 11 to 16");
    }
    farm.crops.push_back(crop);
  });
  forEach(document, "trees", [&](const nlohmann::json& node, const std::string& entry) {
    const JsonEntry e(node, kFarmFile, entry);
    farm.trees.push_back(FarmObject{e.integer("code"), readCell(e, "cell")});
  });
}

// Two field objects on one tile would overlap from the start; crops stand on watered ground.
void checkCellsFree(const FarmStart& farm) {
  // Holds the name of whatever claimed each cell. The clash message quotes it, and the crop check
  // below reads it to learn what lies under a crop.
  std::map<LatticeCell, std::string> taken;
  const auto claim = [&](LatticeCell cell, const std::string& who) {
    // emplace leaves an existing entry as it was, so it->second still names the first holder. With
    // the house and ducks[0] both on [2, 3], the error is raised for ducks[0] and says
    // buildings.house has the cell.
    const auto [it, fresh] = taken.emplace(cell, who);
    if (!fresh) {
      throw CatalogError(kFarmFile, who,
                         fmt::format("cell [{}, {}] is already taken by {}", cell.row, cell.column, it->second));
    }
  };
  claim(farm.buildings.house, "buildings.house");
  claim(farm.buildings.shop, "buildings.shop");
  claim(farm.buildings.windmill, "buildings.windmill");
  claim(farm.buildings.storagebox, "buildings.storagebox");
  for (std::size_t i = 0; i < farm.ducks.size(); ++i) claim(farm.ducks[i].cell, fmt::format("ducks[{}]", i));
  for (std::size_t i = 0; i < farm.decorations.size(); ++i) {
    claim(farm.decorations[i].cell, fmt::format("decorations[{}]", i));
  }
  for (std::size_t i = 0; i < farm.trees.size(); ++i) claim(farm.trees[i].cell, fmt::format("trees[{}]", i));
  for (std::size_t i = 0; i < farm.wateredGround.size(); ++i) {
    claim(farm.wateredGround[i], fmt::format("wateredGround[{}]", i));
  }
  // Crops share their cell with watered ground, so claim would refuse every valid one. A map of
  // their own still catches two crops on one tile.
  std::map<LatticeCell, std::string> planted;
  for (std::size_t i = 0; i < farm.crops.size(); ++i) {
    const auto who = fmt::format("crops[{}]", i);
    const auto it = taken.find(farm.crops[i].cell);
    // rfind with position 0 is a prefix test: "wateredGround[4]" matches and "trees[0]" does not.
    // The names given to claim above must therefore keep this prefix.
    if (it == taken.end() || it->second.rfind("wateredGround", 0) != 0) {
      throw CatalogError(kFarmFile, who, "a crop must stand on watered ground");
    }
    if (!planted.emplace(farm.crops[i].cell, who).second) {
      throw CatalogError(kFarmFile, who, "that watered ground already has a crop");
    }
  }
}

}  // namespace

FarmStart loadFarmStart(const nlohmann::json& document) {
  const JsonEntry root(document, kFarmFile, "document");
  FarmStart farm;
  const auto wallet = root.object("wallet");
  // object() hands on the parent's entry name, so the node is wrapped again to make errors say
  // "wallet" and not "document". The house and the buildings are treated the same way.
  const JsonEntry walletEntry(wallet.node(), kFarmFile, "wallet");
  farm.money = walletEntry.integer("money");
  farm.gem = walletEntry.integer("gem");
  farm.feed = walletEntry.integer("feed");
  if (farm.money < 0 || farm.gem < 0 || farm.feed < 0) walletEntry.fail("counters must not be negative");
  const JsonEntry house(root.object("house").node(), kFarmFile, "house");
  farm.houseLevel = house.integer("nowlevel");
  if (farm.houseLevel < 0 || farm.houseLevel > 7) house.fail("nowlevel must be a level index from 0 to 7");
  farm.houseCoin = house.number("coin");
  if (farm.houseCoin < 0) house.fail("coin must not be negative");
  const JsonEntry buildings(root.object("buildings").node(), kFarmFile, "buildings");
  farm.buildings = FarmBuildings{readCell(buildings, "house"), readCell(buildings, "shop"),
                                 readCell(buildings, "windmill"), readCell(buildings, "storagebox")};
  readDucks(document, farm);
  readInventory(document, farm);
  readField(document, farm);
  checkCellsFree(farm);
  return farm;
}

}  // namespace game::catalog

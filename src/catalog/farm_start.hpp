#pragma once
// The farm a new player starts with. Lattice cells are (row, column) of the level-1 ground
// lattice, 0 to 9 each way; the field turns them into world positions.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

struct LatticeCell {
  int row = 0;
  int column = 0;
  friend auto operator<=>(const LatticeCell&, const LatticeCell&) = default;
};

struct FarmDuck {
  int duckcode = 0;
  int duckLevel = 1;
  int nowexp = 0;
  float fullfeed = 0;
  LatticeCell cell;
};

struct FarmStack {
  int slot = 0;
  int code = 0;
  int count = 0;
};

struct FarmObject {
  int code = 0;  // item code (decorations, roads, big items, trees) or produce code (crops)
  LatticeCell cell;
};

struct FarmBuildings {
  LatticeCell house, shop, windmill, storagebox;
};

struct FarmStart {
  static constexpr int kLatticeSide = 10;
  // The first load clears exactly the three starting members of the duck collection and the
  // single unit in the first inventory slot, so the starting farm must hold exactly these.
  static constexpr int kStartingDucks = 3;

  int money = 0, gem = 0, feed = 0;
  int houseLevel = 0;
  double houseCoin = 0;
  FarmBuildings buildings;
  std::vector<FarmDuck> ducks;
  std::vector<FarmStack> inventory;
  std::vector<FarmObject> decorations;
  std::vector<LatticeCell> wateredGround;
  std::vector<FarmObject> crops;
  std::vector<FarmObject> trees;
};

inline constexpr const char* kFarmFile = "farm.json";

FarmStart loadFarmStart(const nlohmann::json& document);

}  // namespace game::catalog

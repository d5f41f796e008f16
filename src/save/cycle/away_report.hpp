#pragma once
// What the farm did while the player was away, written down by the load pass as it computes it:
// the time away, the coins the house took in, the ducks whose food ran out, and whatever the
// crop, tree and egg restores find ready. The welcome-back page reads only this, so everything
// it says is a figure the pass itself worked out, never a second guess made from the results.
//
// A restore routine adds its findings with one call, e.g. in a crop restore:
//   awayReport.add(AwayGroup::ripeCrops, code, kindName, picture);
// Entries of the same kind add up (three ripe carrots make one entry with a count of three).
#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class AwayGroup {
  hungryDucks,  // ducks whose saved food ran out during the time away
  ripeCrops,    // crops that finished growing while away
  fruitTrees,   // fruit trees that bore fruit while away
  readyEggs,    // eggs ready to hatch when the farm came back
};

// One kind within a group: its code, the name shown to the player, a picture and how many.
struct AwayEntry {
  std::int32_t code = 0;
  std::string name;
  std::string picture;
  std::int32_t count = 0;
};

struct AwayReport {
  // Set by the time restore once it has read the last save moment; until then nothing below
  // means anything (a brand-new farm, or a farm whose time file is gone).
  bool measured = false;
  std::int32_t seconds = 0;  // the time away as the pass measured it (may be negative)

  // Set by the coin house restore: the coins credited for the time away, and whether the house
  // then held at least its cap (so what comes in from now on waits to be collected).
  bool houseRestored = false;
  double houseCoinsGained = 0;
  bool houseFull = false;
  std::int32_t houseCap = 0;

  std::vector<AwayEntry> hungryDucks;
  std::vector<AwayEntry> ripeCrops;
  std::vector<AwayEntry> fruitTrees;
  std::vector<AwayEntry> readyEggs;

  // Adds one of a kind to a group; a kind already there counts one more.
  void add(AwayGroup group, std::int32_t code, std::string name, std::string picture);
  const std::vector<AwayEntry>& entries(AwayGroup group) const;
  // How many of everything in the group (all kinds together).
  std::int32_t total(AwayGroup group) const;
  // Back to "nothing measured", for the start of a load pass.
  void clear() { *this = AwayReport{}; }

 private:
  std::vector<AwayEntry>& entriesOf(AwayGroup group);
};

}  // namespace game

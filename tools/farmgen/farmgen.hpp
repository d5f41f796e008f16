#pragma once
// A full farm written straight into a data folder: a valid, encrypted save set of every record
// the game keeps, at the size asked for, with the stored settings that make the next start
// restore it. Benchmarks measure the save and load passes on it; reliability tools damage it.
//
// One table (kRecordGroups in farmgen.cpp) lists what is written, one entry per group of
// record files, in the order of the save pass. A new record joins with one writer and one line
// in the table; the sizes below that no writer uses yet are there for the records still to come.
#include <cstdint>
#include <string>
#include <vector>

namespace game {
struct GameContent;
}

namespace farmgen {

struct FarmSize {
  int ducks = 16;
  int eggs = 0;
  int placedObjects = 300;  // decorations, big items and roads on the field
  int crops = 60;
  int trees = 12;
  int boxPlaces = 69;       // storage box places
  int slots = 18;           // inventory slots in use (at most 18)
  int herd = 8;             // herd size (places for ducks and eggs)
  int island = 1;           // island level, 1 to 5
  int medalsClaimed = 4;    // medals of the first list earned and claimed, from its start
  int medalsWaiting = 2;    // medals earned after those and waiting to be claimed
  std::uint32_t seed = 1;
};

struct FarmGenResult {
  bool ok = false;
  std::string error;                 // which group failed, when one did
  std::vector<std::string> written;  // the groups written, in order
};

// Writes the farm into `folder` (created when missing), replacing what is there. The save key
// and the catalogues come from `content`.
FarmGenResult writeFarm(const std::string& folder, const game::GameContent& content, const FarmSize& size);

}  // namespace farmgen

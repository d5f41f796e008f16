#pragma once
// The egg kinds: hatch delays, pictures and the odds table that turns one uniform draw into a
// duck catalogue position. The tutorial egg has no item code and always gives the same kind.
#include "catalog/json_entry.hpp"

#include <string>
#include <vector>

namespace game::catalog {

enum class EggRoutine { Normal, Silver, Gold, Mystery, Coffee, Latte, Pudding };

// A closed range of draws [low, high] that hatches catalogue position `position`.
struct OddsCell {
  int low = 0;
  int high = 0;
  int position = 0;
};

struct EggKind {
  int code = 0;
  EggRoutine routine = EggRoutine::Normal;
  std::string name;
  int eggSpawnTimeData = 0;  // hatch delay, seconds (counted only while the game runs)
  std::string waitingPicture;
  std::string readyPicture;
  int drawLow = 0;   // the uniform draw runs from drawLow to drawHigh, both included
  int drawHigh = 0;
  std::vector<OddsCell> odds;

  // The catalogue position for draw r, or -1 when r lies outside the draw range.
  int positionFor(int r) const;
};

struct TutorialEgg {
  int position = 1;
  int eggSpawnTimeData = 0;
  std::string waitingPicture;
  std::string readyPicture;
};

struct EggCatalog {
  std::vector<EggKind> kinds;
  TutorialEgg tutorial;

  const EggKind* byCode(int code) const;
};

inline constexpr const char* kEggFile = "eggs.json";

EggCatalog loadEggCatalog(const nlohmann::json& document);

}  // namespace game::catalog

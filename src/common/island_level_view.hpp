#pragma once
// The island's level as the shop reads it: the level now (1 to 5) and the price of leaving
// each of levels 1 to 4. The island level-up controller implements it.
#include <cstdint>

namespace game {

class IslandLevelView {
 public:
  virtual ~IslandLevelView() = default;
  virtual std::int32_t nowlevel() const = 0;
  // `islandupprice[index]`, index 0 to 3.
  virtual std::int32_t islandupprice(std::int32_t index) const = 0;
};

}  // namespace game

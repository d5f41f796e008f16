#include "save/records/restored_duck_food.hpp"

namespace game {

double offlineDuckCoins(const RestoredDuckFoodList& ducks, std::int32_t totalSeconds) {
  const double away = totalSeconds;
  double earned = 0;
  for (const RestoredDuckFood& fed : ducks) {
    const double food = fed.savedFullfeed;
    const double rate = fed.duckGold_h;
    if (food >= away) {
      earned += rate / 60.0 / 60.0 * away;
    } else {
      earned += food * rate / 60.0 / 60.0;
    }
  }
  return earned;
}

}  // namespace game

#include "save/records/restored_duck_food.hpp"

namespace game {

double offlineDuckCoins(const RestoredDuckFoodList& ducks, std::int32_t totalSeconds) {
  const double away = totalSeconds;
  double earned = 0;
  for (const RestoredDuckFood& fed : ducks) {
    // Food runs out a fraction of a step below zero; what is left below zero earns nothing and
    // takes nothing back.
    const double food = fed.savedFullfeed > 0 ? fed.savedFullfeed : 0.0;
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

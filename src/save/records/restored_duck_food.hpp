#pragma once
// What the coin house needs to know about each duck the load pass brought back: the food time
// it was saved with and its hourly rate. The duck restore writes these down and the house
// restore, later in the same pass, credits the coins each duck earned while its food lasted.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct RestoredDuckFood {
  std::string name;           // the duck's object name, for the diagnostic log
  std::int32_t duckGold_h = 0;
  float savedFullfeed = 0;    // seconds of food at save time, before the time away
};

using RestoredDuckFoodList = std::vector<RestoredDuckFood>;

// Coins earned away: for each duck its rate per second times the lesser of its saved food time
// and the time away, in 64-bit arithmetic. A negative time away (a clock set back) is applied
// as it is, so it takes coins off.
double offlineDuckCoins(const RestoredDuckFoodList& ducks, std::int32_t totalSeconds);

}  // namespace game

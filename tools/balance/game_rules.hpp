#pragma once
// The tables the game fixes in code rather than in content: the coin house's caps and prices,
// island prices and their medal gates, duck permits, the feed recipe. The simulation has to
// play by them, so they are repeated here once.
#include <array>

namespace balance::rules {

inline constexpr std::array<int, 8> kHouseCap = {1000, 2000, 4000, 7000, 10000, 15000, 25000, 30000};
inline constexpr std::array<int, 8> kHousePrice = {3000, 5000, 10000, 20000, 40000, 70000, 100000, 200000};
inline constexpr std::array<int, 4> kIslandPrice = {3000, 10000, 50000, 100000};
inline constexpr std::array<int, 4> kIslandMedals = {3, 7, 11, 15};
inline constexpr std::array<int, 15> kPermitPrice = {1, 2, 3, 4, 500, 1000, 1500, 3000,
                                                     5000, 10000, 15000, 25000, 35000, 50000, 70000};
inline constexpr int kStartingHerd = 5;
inline constexpr int kLastPermitHerd = 16;
inline constexpr int kStartingMedalCount = 2;
inline constexpr int kRecipeCarrots = 4;
inline constexpr int kRecipePeaches = 5;
inline constexpr int kRecipeFeed = 350;
inline constexpr int kLevelCeiling = 15;

}  // namespace balance::rules

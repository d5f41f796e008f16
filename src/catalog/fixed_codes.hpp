#pragma once
// Item codes that game rules name directly. The catalogues must carry these kinds with the
// expected tag and category; everything else about them is content.
#include <array>

namespace game::catalog::codes {

inline constexpr int kNormalEgg = 3;
inline constexpr int kSilverEgg = 4;
inline constexpr int kGoldEgg = 5;
inline constexpr int kMysteryEgg = 6;
inline constexpr int kCoffeeEgg = 100;
inline constexpr int kLatteEgg = 101;
inline constexpr int kPuddingEgg = 102;
inline constexpr std::array<int, 7> kEggs = {kNormalEgg, kSilverEgg,  kGoldEgg,   kMysteryEgg,
                                             kCoffeeEgg, kLatteEgg, kPuddingEgg};

// Crop produce: what the feed mill takes and what the harvest medals count.
inline constexpr int kFirstProduce = 11;
inline constexpr int kLastProduce = 16;
inline constexpr int kCarrot = 12;
inline constexpr int kPeach = 15;

// The two collecting families that the item medals of the third medal list count.
inline constexpr std::array<int, 22> kFarmThingFamily = {7,  8,  9,  20, 21, 22, 23, 24,
                                                         25, 26, 27, 28, 29, 30, 32, 55,
                                                         57, 66, 67, 82, 83, 88};
inline constexpr std::array<int, 16> kGardenFamily = {59, 60, 61, 62, 63, 64, 65, 68,
                                                      69, 70, 71, 72, 73, 74, 75, 76};

// The catalogue reaches at least this far: the last egg kind.
inline constexpr int kLowestLastCode = kPuddingEgg;

}  // namespace game::catalog::codes

#pragma once
// Which item codes count towards which item medals. Medal positions are child positions in the
// second and third medal lists, counted from 0; each entry is a triple that advances together.
#include <algorithm>
#include <array>
#include <cstdint>

namespace game::medalcodes {

// Farm things and garden things: the two collecting families of the third list.
inline constexpr std::array<std::int32_t, 22> kFarmThings = {7,  8,  9,  20, 21, 22, 23, 24,
                                                             25, 26, 27, 28, 29, 30, 32, 55,
                                                             57, 66, 67, 82, 83, 88};
inline constexpr std::array<std::int32_t, 16> kGardenThings = {59, 60, 61, 62, 63, 64, 65, 68,
                                                               69, 70, 71, 72, 73, 74, 75, 76};

// Produce: every kind counts for the harvest triple; three kinds also have their own triple.
inline constexpr std::int32_t kFirstProduce = 11;
inline constexpr std::int32_t kLastProduce = 16;

struct Triple {
  int first = 0;  // the first of three consecutive medals
};

inline constexpr Triple kFarmThingMedals{0};    // third list
inline constexpr Triple kGardenThingMedals{3};  // third list
inline constexpr Triple kProduce14Medals{0};    // second list
inline constexpr Triple kProduce15Medals{3};    // second list
inline constexpr Triple kProduce16Medals{6};    // second list
inline constexpr Triple kHarvestMedals{9};      // second list

template <std::size_t N>
constexpr bool contains(const std::array<std::int32_t, N>& codes, std::int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace game::medalcodes

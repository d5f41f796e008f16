#pragma once
// The farm's class-wide values: one per scene, so two scenes in one test never share them.
// Components reach it through a pointer the scene builder hands them.
#include <cstdint>

namespace game {

struct FarmState {
  // A new farm starts with the two medals its first steps give.
  static constexpr std::int32_t kNewFarmMedalCount = 2;

  std::int32_t animalnum = 5;       // herd size: how many ducks and eggs the field may hold
  std::int32_t medalcount = 0;      // medals earned so far
  std::int32_t houseLevel = 0;      // house appearance level: which house picture stands on the field
  bool boxOn = false;               // the storage box page is open: its contents live there
  std::int32_t collectionSeries = 0;// which collection page series is shown
};

}  // namespace game

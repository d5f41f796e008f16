/*
 * Switches the house's look by turning one of three linked pictures on and the others off, so two
 * never overlap. Empty slots are skipped, and without a farm nothing changes.
 */
#include "ducks/house_level.hpp"

#include "common/farm_state.hpp"
#include "engine/scene/game_object.hpp"

namespace game {
namespace {

void showOnly(const std::array<engine::GameObject*, 3>& pictures, std::size_t shown) {
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]) pictures[i]->setActive(i == shown);
}

}  // namespace

void HouseLevel::houseChange() {
  if (!farm) return;
  switch (farm->houseLevel) {
    case 1:
      showOnly(houseObjectArray, 1);
      break;
    case 2:
      showOnly(houseObjectArray, 2);
      break;
    default:
      break;
  }
}

}  // namespace game

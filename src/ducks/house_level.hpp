#pragma once
// The house building's three pictures; the farm-wide house appearance level picks which one
// stands on the field.
#include <array>

#include "engine/scene/component.hpp"

namespace game {

struct FarmState;

class HouseLevel : public engine::Component {
 public:
  std::array<engine::GameObject*, 3> houseObjectArray{};
  FarmState* farm = nullptr;  // holds the appearance level (houseLevel)

  // Appearance 1 shows the second picture, 2 the third; any other value leaves them as they are.
  void houseChange();
};

}  // namespace game

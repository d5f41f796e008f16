#pragma once
// The windmill on the field: a tower with turning sails, tagged "building", that opens the feed
// page when tapped. Ducks walk around it as they do around the house.
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

class building;

struct WindmillBuilding {
  engine::GameObject* body = nullptr;    // child 0 its base marker, 1 the tower, 2 the sails
  engine::GameObject* sails = nullptr;
  building* tap = nullptr;
};

WindmillBuilding buildWindmill(engine::GameObject& fieldRoot, engine::Vec3 base,
                               engine::GameObject& page);

}  // namespace game

#pragma once
// The coin house as the farm shows it: the building on the field with its three pictures, the
// panel with the house's display, controls and answer pages, and the level-up show on the
// camera.
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

struct FarmState;
class building;
class HouseLevel;
class HouseUpEffect;
class house;
class money;

struct HouseBuilding {
  engine::GameObject* body = nullptr;  // tag "building"; child 0 its base, 1-3 its pictures
  HouseLevel* pictures = nullptr;
};

// Stands the building with its base on `base`.
HouseBuilding buildHouseBuilding(engine::GameObject& fieldRoot, engine::Vec3 base, FarmState& farm);

struct HousePanel {
  engine::GameObject* container = nullptr;  // hidden until the house is tapped
  engine::GameObject* window = nullptr;     // carries the house component
  house* coinHouse = nullptr;
  engine::GameObject* collect = nullptr;
  engine::GameObject* upgrade = nullptr;
  engine::GameObject* close = nullptr;
  engine::GameObject* accept = nullptr;     // the confirmation's accept control
};

HousePanel buildHousePanel(engine::GameObject& pageCanvas, money& coins, double startCoins,
                           int startLevel);

// A tap on the building opens the panel (through the building's `build`, which the field's
// dispatcher calls): the cover at once, the window popping in, the camera drag stopped.
building& linkHouseTap(const HouseBuilding& building, const HousePanel& panel);

struct HouseShowParts {
  engine::GameObject* camera = nullptr;
  engine::GameObject* houseBody = nullptr;
  engine::GameObject* fieldRoot = nullptr;    // the burst goes here
  engine::GameObject* hud = nullptr;
  engine::GameObject* coverCanvas = nullptr;  // the touch blocker goes here
};

HouseUpEffect& buildHouseUpEffect(const HouseShowParts& parts);

}  // namespace game

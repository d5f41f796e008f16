#pragma once
// The ground of the farm field: the field grid with its lattice, the tile list the tile builder
// fills when it starts, and the fence around the island.
namespace engine {
class GameObject;
}

namespace game {

class IslandEdge;
class bottomprefqb;
class jsonfielddata;

struct FieldGround {
  jsonfielddata* grid = nullptr;
  bottomprefqb* tiles = nullptr;
  engine::GameObject* tileList = nullptr;
  IslandEdge* edge = nullptr;
};

FieldGround buildGround(engine::GameObject& fieldRoot);

}  // namespace game

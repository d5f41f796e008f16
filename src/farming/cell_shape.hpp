#pragma once
// One lattice cell as the things lying on it see it: the diamond spanned by half a lattice step
// each way, and the size of the picture that covers it.
#include "engine/core/vec.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

engine::Vec2 latticeCellSize();
// A plain collider on the cell's diamond around the object's own position.
engine::Collider& addCellCollider(engine::GameObject& object);

}  // namespace game

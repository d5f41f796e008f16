#pragma once
// What lies under a tap. The camera looks straight along the field's depth, so the dispatcher's
// ray reduces to the tap point itself. Several colliders can contain that point (a duck on a
// ground tile, a crop on watered ground on a tile); the player means the one drawn in front:
// the highest draw order, then the depth nearest the camera, then the newest object.
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

engine::GameObject* pickFieldObject(engine::Scene& scene, engine::Vec2 point);

}  // namespace game

#pragma once
// Ducks walk around a building rather than through it. A duck probes a short way past the point
// its walk would end on; four small posts just around the building's own lattice point, one
// along each walking direction, make every walk that would end there find an obstacle.
namespace engine {
class GameObject;
}

namespace game {

// Adds the four posts (layer "duckRay") as children of the building's body.
void keepDucksOut(engine::GameObject& body);

}  // namespace game

#pragma once
// The camera that takes in the whole ground lattice: its middle, from far enough that every tile
// fits below the heads-up counters. The first look at a farm and the look after the island grows
// both use it.
namespace engine {
class Camera;
}

namespace game {

class jsonfielddata;

void lookAtWholeLattice(engine::Camera& camera, const jsonfielddata& grid);

}  // namespace game

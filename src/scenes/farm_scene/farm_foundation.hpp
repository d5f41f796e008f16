#pragma once
// The parts of the farm every subsystem hangs its own on: the field camera, the field's object
// parents, the hidden catalogue roots, the canvases and the heads-up root.
namespace game {

struct FarmScene;

void buildFarmFoundation(FarmScene& farm);

}  // namespace game

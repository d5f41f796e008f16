#pragma once
// A building on the field (the coin house, later the windmill and the shop): a tap opens its
// panel, and its pictures take the draw order of the marker at its base.
#include "engine/scene/component.hpp"
#include "common/tap_targets.hpp"

namespace engine {
class Sound;
}

namespace game {

class building : public engine::Component, public BuildingTap {
 public:
  engine::GameObject* Building = nullptr;     // the building's panel (its cover and window)
  engine::GameObject* window = nullptr;       // the part of the panel that pops in
  engine::GameObject* drag = nullptr;         // the camera drag controller
  engine::GameObject* sorting = nullptr;      // a marker at the building's base
  engine::GameObject* buildingIMG = nullptr;  // the building picture
  engine::Sound* clickAudio = nullptr;

  // Children 1 onwards draw at the order of the base marker's height; child 0 is left alone.
  void layernum();
  // Opens the panel: its cover at once, its window popping in; the camera stops following
  // drags while it is shown.
  void build() override;

  void start() override { layernum(); }
};

}  // namespace game

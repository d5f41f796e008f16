#pragma once
// Building-move mode: an older way of moving a building, kept because the tap dispatcher still
// routes to it. While the dispatcher's `buildingmovecondition` is on, a tap on a ground tile
// moves the building of the mode there; the building turns red while anything but the ground
// keeps overlapping it, and the confirm control lets it stay only where it is free. Nothing in
// the game switches the mode on; a scene that wants it sets the two flags itself.
#include <functional>

#include "common/tap_targets.hpp"
#include "engine/backend/backend.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class buildingmove : public engine::Component, public BuildingMoveTap {
 public:
  engine::GameObject* UIcanvas = nullptr;   // hidden while the mode runs
  engine::GameObject* ClickMove = nullptr;  // shown while the mode runs
  engine::GameObject* SlotCanvas = nullptr; // hidden while the mode runs
  engine::GameObject* buildingIMG = nullptr;
  engine::GameObject* sorting = nullptr;    // base marker
  engine::GameObject* Ximage = nullptr;
  bool moveOX = false;  // being moved
  bool posOX = false;   // its place is free
  engine::Color falsecolor{0.81960785f, 0.20784314f, 0.24313726f, 1};
  engine::SpriteRenderer* renderer = nullptr;
  int layernumber = 0;
  // Our own wiring: the confirm control the mode hands this building to.
  class buildingmoveUI* confirm = nullptr;

  void start() override { layernum(); }
  void layernum();
  void UIXdef();
  void movedef(engine::Vec3 Buildpos) override;
  void onTriggerStay(engine::Collider& other) override;
};

// The confirm control of building-move mode.
class buildingmoveUI : public engine::Component {
 public:
  buildingmove* building = nullptr;
  // Switches the dispatcher's `buildingmovecondition` off (the dispatcher sits above the field).
  std::function<void()> Raycamera;

  void UIOdef();
};

}  // namespace game

#pragma once
// The real farm scene, headless, with the helpers edit-mode tests share: the inventory put away,
// edit mode entered through its button, the starting decorations and a one-finger drag on an
// empty part of the screen.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "field/drag_collision.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "startup/startup_fixture.hpp"
#include "touch/edit/object_drag.hpp"

namespace edittest {

class EditFarm : public startuptest::StartupFixture {
 protected:
  // Builds the farm, runs its first frame and puts the inventory panel away.
  void SetUp() override;

  game::FarmScene& farm() { return *farm_; }
  game::objectDrag& editMode() { return *farm_->editMode; }
  void enterEditMode();              // the edit button
  void leaveEditMode();              // the end button, then its delay
  engine::GameObject& decoration(std::size_t index);  // 0, 1 the fences, 2 the bench
  game::dragcollision& footprintOf(engine::GameObject& object);
  // A copy of item `code`'s field template at lattice point (row, column).
  engine::GameObject& placeAt(int code, int row, int column);
  // Tap on an object (its own point), as the player would.
  void tapObject(const engine::GameObject& object) { tapWorld(object.position()); }
  // One finger down on an empty part of the screen, moved by `by` pixels, lifted; each phase a
  // frame of `dt`.
  void dragBy(engine::Vec2 by, float dt = 1.0f / 60.0f);
  // Fills every inventory slot with one unit of a distinct kind.
  void fillInventory();
  static constexpr engine::Vec2 kDragStart{240, 380};

 private:
  game::FarmScene* farm_ = nullptr;
};

}  // namespace edittest

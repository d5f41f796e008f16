#pragma once
// Trigger events as text ("Enter 2>1"), so a whole step compares in one readable assertion.
#include <string>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace physics_test {

using Lines = std::vector<std::string>;

inline std::string describe(const engine::physics::TriggerEvent& event) {
  using engine::physics::TriggerPhase;
  const char* phase = event.phase == TriggerPhase::Enter  ? "Enter"
                      : event.phase == TriggerPhase::Stay ? "Stay"
                                                          : "Exit";
  return std::string(phase) + " " + std::to_string(event.sensorBody) + ">" + std::to_string(event.otherBody);
}

// Steps the world by `dt` and describes what it reported, in order.
inline Lines stepAndDescribe(engine::physics::PhysicsWorld& world, float dt) {
  world.step(dt);
  Lines lines;
  for (const engine::physics::TriggerEvent& event : world.events()) lines.push_back(describe(event));
  return lines;
}

}  // namespace physics_test

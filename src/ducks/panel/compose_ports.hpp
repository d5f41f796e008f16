#pragma once
// Where the duck panel hands over when the player starts composing with the shown duck: the
// composing panel takes the duck as its first parent, and the candidate list builder (on the
// field duck collection) lists the ducks it may be merged with. Both belong to the composing
// pages; until they are wired the panel hides its compose control.
#include <cstdint>

#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ComposePanelPort {
 public:
  virtual ~ComposePanelPort() = default;
  // `mainduckcode`, `duckposition` and `mainduck` of the composing panel.
  virtual void takeMainDuck(std::int32_t mainduckcode, engine::Vec3 duckposition,
                            engine::GameObject* mainduck) = 0;
};

class ComposeCandidatesPort {
 public:
  virtual ~ComposeCandidatesPort() = default;
  // Sets the builder's `mynum` to the main duck's index and builds the candidate list.
  virtual void buildCandidates(std::int32_t mynum) = 0;
};

}  // namespace game

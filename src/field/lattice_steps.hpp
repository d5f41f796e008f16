#pragma once
// The two steps of the isometric ground lattice, in world units. A ground tile is the diamond
// spanned by them, and a duck's walk covers exactly one of them, so ducks stay on tile centres.
#include "engine/core/vec.hpp"

namespace game {

// One column to the right along a row: right and down on the screen.
inline constexpr engine::Vec2 kLatticeColumnStep{0.95797f, -0.60617f};
// One row further: left and down on the screen.
inline constexpr engine::Vec2 kLatticeRowStep{-0.91503f, -0.65217f};

// Ground tiles and the lattice positions stand at this depth.
inline constexpr float kLatticeDepth = -1.0f;

// Where a point lies in lattice units: point = column × kLatticeColumnStep + row × kLatticeRowStep.
struct LatticeCoordinates {
  float column = 0;
  float row = 0;
};

LatticeCoordinates latticeCoordinatesOf(engine::Vec2 point);
engine::Vec2 pointOfLattice(LatticeCoordinates coordinates);

}  // namespace game

#include "field/lattice_steps.hpp"

namespace game {

LatticeCoordinates latticeCoordinatesOf(engine::Vec2 point) {
  // Inverse of the 2 × 2 matrix whose columns are the two steps.
  const engine::Vec2 a = kLatticeColumnStep;
  const engine::Vec2 b = kLatticeRowStep;
  const float determinant = a.x * b.y - b.x * a.y;
  return {(point.x * b.y - b.x * point.y) / determinant,
          (a.x * point.y - point.x * a.y) / determinant};
}

engine::Vec2 pointOfLattice(LatticeCoordinates coordinates) {
  return kLatticeColumnStep * coordinates.column + kLatticeRowStep * coordinates.row;
}

}  // namespace game

/*
 * Derives a cell's diamond from the two lattice steps and gives out its bounding size and a
 * collider of that shape.
 */
#include "farming/cell_shape.hpp"

#include "engine/collision/collider.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

struct Diamond {
  engine::Vec2 top, right, bottom, left;
};

// The corners are sums and differences of the half steps. As an illustration, steps (2, -1) and
// (-2, -1) give top (0, 1), right (2, 0), bottom (0, -1) and left (-2, 0), a cell 4 wide and 2
// high.
Diamond cellDiamond() {
  const engine::Vec2 halfColumn = kLatticeColumnStep * 0.5f;
  const engine::Vec2 halfRow = kLatticeRowStep * 0.5f;
  return {(halfColumn + halfRow) * -1.0f, halfColumn - halfRow, halfColumn + halfRow,
          (halfColumn - halfRow) * -1.0f};
}

}  // namespace

engine::Vec2 latticeCellSize() {
  const Diamond d = cellDiamond();
  return {d.right.x - d.left.x, d.top.y - d.bottom.y};
}

engine::Collider& addCellCollider(engine::GameObject& object) {
  const Diamond d = cellDiamond();
  return engine::Collider::addPolygon(object, {d.top, d.right, d.bottom, d.left});
}

}  // namespace game

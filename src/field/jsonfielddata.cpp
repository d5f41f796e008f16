/*
 * Moves a cursor over the lattice row by row and appends each point to the position list, once at
 * construction and again on each datadef call. latticePoint repeats the same arithmetic for a
 * single point without touching the list.
 */
#include "field/jsonfielddata.hpp"

#include <algorithm>
#include <cstddef>

#include "field/lattice_steps.hpp"

namespace game {

jsonfielddata::jsonfielddata() { appendLattice(kFirstLevelSide); }

void jsonfielddata::datadef(int line, int end) {
  auto& positions = basicfield.fieldposition;
  if (end > 0 && positions.size() > 1) {
    // A larger count than we hold would mean a caller out of step with the list; drop what
    // there is rather than run past the end.
    const std::size_t dropped = std::min(static_cast<std::size_t>(end), positions.size() - 1);
    positions.erase(positions.begin() + 1,
                    positions.begin() + 1 + static_cast<std::ptrdiff_t>(dropped));
  }
  // With 100 positions, datadef(13, 99) keeps one and appends 12 × 12, which makes 145.
  appendLattice(line - 1);
}

void jsonfielddata::appendLattice(int side) {
  auto& positions = basicfield.fieldposition;
  Xposition = 0;
  Yposition = 0;
  if (side <= 0) return;
  positions.reserve(positions.size() + static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // The cursor moves before the point is stored, so the first point lies one column step from
      // the origin.
      Xposition += kLatticeColumnStep.x;
      Yposition += kLatticeColumnStep.y;
      positions.push_back({Xposition, Yposition, kLatticeDepth});
    }
    Xposition = static_cast<float>(row + 1) * kLatticeRowStep.x;
    Yposition = static_cast<float>(row + 1) * kLatticeRowStep.y;
  }
}

engine::Vec3 latticePoint(int row, int column) {
  float x = row == 0 ? 0.0f : static_cast<float>(row) * kLatticeRowStep.x;
  float y = row == 0 ? 0.0f : static_cast<float>(row) * kLatticeRowStep.y;
  // Column 0 already takes one step, hence <=. Multiplying instead of adding could round
  // differently from the cursor.
  for (int step = 0; step <= column; ++step) {
    x += kLatticeColumnStep.x;
    y += kLatticeColumnStep.y;
  }
  return {x, y, kLatticeDepth};
}

}  // namespace game

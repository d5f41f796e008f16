#pragma once
// The field grid: the ordered list of lattice positions the ground tiles stand on. The level-1
// lattice (10 × 10) is laid out when the grid is made; every island level-up lays out a lattice
// two positions wider and longer with datadef.
#include <cstdint>
#include <vector>

#include "engine/scene/component.hpp"
#include "field/basic_position.hpp"
#include "field/field_state.hpp"

namespace game {

class jsonfielddata : public engine::Component {
 public:
  static constexpr int kFirstLevelSide = 10;

  jsonfielddata();

  float Xposition = 0;  // the lattice cursor
  float Yposition = 0;
  float a = 1.3353f;
  std::int32_t nowlevel = 1;
  std::vector<FieldState> FieldDatalist;
  BasicPosition basicfield;

  // Drops `end` positions after the first one, then appends a (line − 1) × (line − 1) lattice.
  // The first position stays in front, so the lattice's first point is listed twice.
  void datadef(int line, int end);

 private:
  void appendLattice(int side);
};

// The point of row `row`, column `column` of a lattice laid out from the origin, computed with
// the same float steps as the grid's own cursor so it equals the listed position bit for bit.
engine::Vec3 latticePoint(int row, int column);

}  // namespace game

/*
 * Converts tile centres to lattice columns and rows, takes their extremes and lays four long bands
 * just outside them. surround measures afresh on each call, while band makes a wall the first time
 * its index is asked for and hands back the same one later.
 */
#include "field/island_edge.hpp"

#include <algorithm>
#include <string>

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

struct LatticeBox {
  float columnMin, columnMax, rowMin, rowMax;
};

// The corners go round the box in order, so the outline never crosses itself.
std::vector<engine::Vec2> cornersOf(const LatticeBox& box) {
  return {pointOfLattice({box.columnMin, box.rowMin}), pointOfLattice({box.columnMax, box.rowMin}),
          pointOfLattice({box.columnMax, box.rowMax}), pointOfLattice({box.columnMin, box.rowMax})};
}

}  // namespace

void IslandEdge::surround(const std::vector<engine::Vec3>& positions, std::size_t count) {
  // A count beyond the list is cut to its size. With nothing to span, existing bands keep their
  // shape.
  count = std::min(count, positions.size());
  if (count == 0) return;
  // The limits start inverted so that the first position sets all four.
  LatticeBox tiles{1e9f, -1e9f, 1e9f, -1e9f};
  for (std::size_t i = 0; i < count; ++i) {
    const LatticeCoordinates at = latticeCoordinatesOf(positions[i].xy());
    tiles.columnMin = std::min(tiles.columnMin, at.column);
    tiles.columnMax = std::max(tiles.columnMax, at.column);
    tiles.rowMin = std::min(tiles.rowMin, at.row);
    tiles.rowMax = std::max(tiles.rowMax, at.row);
  }
  // Bands run past the corners so that neighbours overlap there without a gap. For columns 1 to 10
  // and rows 0 to 9, the first covers columns 11.02 to 11.6 and rows -1.6 to 10.6.
  const float reach = kBandEnd;
  const std::array<LatticeBox, 4> boxes{{
      {tiles.columnMax + kBandStart, tiles.columnMax + kBandEnd, tiles.rowMin - reach,
       tiles.rowMax + reach},
      {tiles.columnMin - kBandEnd, tiles.columnMin - kBandStart, tiles.rowMin - reach,
       tiles.rowMax + reach},
      {tiles.columnMin - reach, tiles.columnMax + reach, tiles.rowMax + kBandStart,
       tiles.rowMax + kBandEnd},
      {tiles.columnMin - reach, tiles.columnMax + reach, tiles.rowMin - kBandEnd,
       tiles.rowMin - kBandStart},
  }};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    engine::Collider& collider = band(i);
    collider.points = cornersOf(boxes[i]);
    collider.refresh();
  }
}

engine::Collider& IslandEdge::band(std::size_t index) {
  if (bands_[index]) return *bands_[index];
  engine::GameObject& wall =
      scene().createObject("edge" + std::to_string(index), &gameObject());
  wall.setLayer(engine::layerIndex("duckRay"));
  // This small square is only a starting shape, which surround replaces straight away.
  bands_[index] = &engine::Collider::addPolygon(
      wall, {{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.1f}});
  return *bands_[index];
}

}  // namespace game

/*
 * Centres the camera on the average of the listed points and sizes its view from their highest and
 * lowest y. An empty list leaves the camera untouched.
 */
#include "field/lattice_view.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "field/jsonfielddata.hpp"

namespace game {

void lookAtWholeLattice(engine::Camera& camera, const jsonfielddata& grid) {
  const auto& points = grid.basicfield.fieldposition;
  if (points.empty()) return;
  engine::Vec3 sum{};
  float top = points.front().y, bottom = points.front().y;
  for (const engine::Vec3& point : points) {
    sum = sum + point;
    top = std::max(top, point.y);
    bottom = std::min(bottom, point.y);
  }
  const engine::Vec3 middle = sum / static_cast<float>(points.size());
  constexpr float kTileHeight = 1.26f;
  constexpr float kHudRoom = 1.6f;  // world units kept clear above the lattice for the counters
  camera.gameObject().setLocalPosition({middle.x, middle.y + kHudRoom / 2, -10});
  // This is half the wanted view height. A 10 × 10 lattice spans about 11.33, so the size is
  // (11.33 + 1.26 + 1.6) / 2, about 7.09.
  camera.orthographicSize = (top - bottom + kTileHeight + kHudRoom) / 2;
}

}  // namespace game

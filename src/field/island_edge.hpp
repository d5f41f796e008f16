#pragma once
// The fence around the island: four bands of "duckRay" obstacles just outside the outermost
// tiles. A duck stands on a tile centre and walks one lattice step at a time, probing a short way
// beyond the point it would reach; the bands begin right after that point, so a walk that would
// leave the island is refused while every walk between tiles stays free.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class IslandEdge : public engine::Component {
 public:
  // How far beyond the outermost tile centre (in lattice steps) a band begins and ends.
  static constexpr float kBandStart = 1.02f;
  static constexpr float kBandEnd = 1.6f;

  // Fences the lattice that the first `count` positions span. Called whenever the tiles are
  // laid again; the bands are made on the first call and reshaped afterwards.
  void surround(const std::vector<engine::Vec3>& positions, std::size_t count);

  const std::array<engine::Collider*, 4>& bands() const { return bands_; }

 private:
  engine::Collider& band(std::size_t index);
  std::array<engine::Collider*, 4> bands_{};
};

}  // namespace game

#pragma once
// Watered ground: made on a ground tile by the farming tool, planted with a seed, kept after the
// harvest for the next seed. It lies just above the tiles and under everything standing.
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

class wetbottom : public engine::Component {
 public:
  static constexpr int kDrawOrder = 110;
  void start() override;  // takes its fixed draw order
};

// The dispatcher's `farmBottom`: tag "wetbottom", the watered tile picture over one lattice cell,
// a collider on the cell's diamond.
engine::PrefabPtr makeWetBottomPrefab();

}  // namespace game

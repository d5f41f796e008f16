#pragma once
// Lays the ground tiles: one copy of the tile template on each listed lattice position.
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

class IslandEdge;
class jsonfielddata;

class bottomprefqb : public engine::Component {
 public:
  static constexpr int kFirstTiles = 100;
  static constexpr int kFirstTileOrder = 101;

  engine::PrefabPtr Bottomprefab;             // one ground tile, tag "bottom"
  jsonfielddata* fieldposition = nullptr;     // the field grid and its position list
  engine::GameObject* parent = nullptr;       // the tile list
  IslandEdge* edge = nullptr;                 // fenced again whenever the tiles change

  // The first 100 tiles of the level-1 field, each drawn at order 101 (unless the tiles have
  // been laid already, by a saved island's replay before the builder started).
  void start() override;
  // Removes every tile and lays new ones on the first `num` positions; the template's own draw
  // order applies to them.
  void bottommake(int num);

 private:
  engine::GameObject* layTile(int index);
  void fence(int count);

  bool laidOut_ = false;  // bottommake has run: the first 100 tiles are not laid again
};

}  // namespace game

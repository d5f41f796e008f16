/*
 * Creates four sibling objects under the field root, puts components on three of them, connects
 * the tile builder to the other pieces and returns the same pointers to the caller.
 */
#include "field/ground_builder.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/bottomprefqb.hpp"
#include "field/ground_tile_prefab.hpp"
#include "field/island_edge.hpp"
#include "field/jsonfielddata.hpp"

namespace game {

FieldGround buildGround(engine::GameObject& fieldRoot) {
  engine::Scene& scene = fieldRoot.scene();
  FieldGround ground;
  engine::GameObject& grid = scene.createObject("fielddata", &fieldRoot);
  ground.grid = &grid.addComponent<jsonfielddata>();
  ground.tileList = &scene.createObject("bottomlist", &fieldRoot);
  ground.edge = &scene.createObject("islandEdge", &fieldRoot).addComponent<IslandEdge>();
  ground.tiles = &scene.createObject("bottomprefqb", &fieldRoot).addComponent<bottomprefqb>();
  // The tile builder works from these members when it starts, so they are all filled in before
  // this function returns.
  ground.tiles->Bottomprefab = makeGroundTilePrefab();
  ground.tiles->fieldposition = ground.grid;
  ground.tiles->parent = ground.tileList;
  ground.tiles->edge = ground.edge;
  return ground;
}

}  // namespace game

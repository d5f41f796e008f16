#include "scenes/farm_scene/duck_farm_steps.hpp"

#include <algorithm>

#include "ducks/burst_effect.hpp"
#include "ducks/duck_catalogue.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_copy.hpp"
#include "ducks/house.hpp"
#include "ducks/house_builder.hpp"
#include "ducks/house_level.hpp"
#include "ducks/money.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "field/building.hpp"
#include "field/ground_builder.hpp"
#include "field/jsonfielddata.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

engine::Vec3 cellPoint(const catalog::LatticeCell& cell) { return latticePoint(cell.row, cell.column); }

// The player first sees the whole island: the camera looks at the lattice's middle from far
// enough that every tile fits below the heads-up counters (panels zoom back to the usual 5).
void lookAtWholeLattice(FarmScene& farm, const jsonfielddata& grid) {
  const auto& points = grid.basicfield.fieldposition;
  if (!farm.camera || points.empty()) return;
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
  farm.camera->gameObject().setLocalPosition({middle.x, middle.y + kHudRoom / 2, -10});
  farm.camera->orthographicSize = (top - bottom + kTileHeight + kHudRoom) / 2;
}

}  // namespace

void buildGround(FarmScene& farm) {
  const FieldGround ground = buildGround(*farm.field);
  farm.fieldGrid = ground.grid;
  lookAtWholeLattice(farm, *ground.grid);
}

void buildWallet(FarmScene& farm) {
  const catalog::FarmStart& start = farm.content->farm;
  buildWalletHud(*farm.duckUIobj, {start.money, start.gem, start.feed});
}

void buildHouse(FarmScene& farm) {
  const catalog::FarmStart& start = farm.content->farm;
  money* coins = walletOf(farm.duckUIobj).coins;
  const HouseBuilding building =
      buildHouseBuilding(*farm.field, cellPoint(start.buildings.house), *farm.state);
  const HousePanel panel = buildHousePanel(*farm.pageCanvas, *coins, start.houseCoin, start.houseLevel);
  buildHouseUpEffect({&farm.camera->gameObject(), building.body, farm.field, farm.duckUIobj,
                      farm.coverCanvas});
  linkHouseTap(building, panel);
  farm.saveKeeper->houseobj = panel.window;
  farm.saveKeeper->housebody = building.body;
}

void buildDucks(FarmScene& farm) {
  DuckCatalogue& catalogue = buildDuckCatalogue(*farm.chickdatalist, farm.content->ducks);
  // The house step handed its house to the save keeper; the ducks pay into the same one.
  catalogue.links->coinObj = farm.saveKeeper->houseobj->getComponent<house>();
  catalogue.links->growthBurst =
      &buildBurstEffect(*farm.field, "growthBurst", "fx/burst_growth", {2.0f, 2.0f});
  for (const catalog::FarmDuck& start : farm.content->farm.ducks) {
    const engine::GameObject* kind = farm.chickdatalist->child(static_cast<std::size_t>(start.duckcode - 1));
    if (!kind) continue;
    duckCondition* copy = copyDuck(*kind, *farm.chickobjlist, cellPoint(start.cell));
    if (copy) applyDuckProgress(*copy, {start.duckLevel, start.nowexp, start.fullfeed, false});
  }
}

}  // namespace game

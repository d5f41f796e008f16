/*
 * Builds the ground, the wallet, the coin house and the ducks, each step leaving behind what the
 * next ones read. The wallet's coin counter goes into the house panel, the panel's window goes to
 * the save keeper, and the ducks take their house from there. Running them out of order would
 * leave a later step dereferencing a null pointer.
 */
#include "scenes/farm_scene/duck_farm_steps.hpp"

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
#include "field/lattice_view.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"

namespace game {
namespace {

engine::Vec3 cellPoint(const catalog::LatticeCell& cell) { return latticePoint(cell.row, cell.column); }

}  // namespace

void buildGround(FarmScene& farm) {
  // This call passes a GameObject and so picks the field's own overload; it does not recurse into
  // this step.
  const FieldGround ground = buildGround(*farm.field);
  farm.fieldGrid = ground.grid;
  // The player first sees the whole island (panels zoom back to the usual 5).
  if (farm.camera != nullptr) lookAtWholeLattice(*farm.camera, *ground.grid);
}

void buildWallet(FarmScene& farm) {
  const catalog::FarmStart& start = farm.content->farm;
  buildWalletHud(*farm.duckUIobj, {start.money, start.gem, start.feed});
}

void buildHouse(FarmScene& farm) {
  const catalog::FarmStart& start = farm.content->farm;
  // The counter is dereferenced for the panel below, so the wallet step must already have made it.
  money* coins = walletOf(farm.duckUIobj).coins;
  const HouseBuilding building =
      buildHouseBuilding(*farm.field, cellPoint(start.buildings.house), *farm.state);
  const HousePanel panel = buildHousePanel(*farm.pageCanvas, *coins, start.houseCoin, start.houseLevel);
  buildHouseUpEffect({&farm.camera->gameObject(), building.body, farm.field, farm.duckUIobj,
                      farm.coverCanvas});
  linkHouseTap(building, panel);
  // The keeper's houseobj is the panel's window, not the building on the field, which goes into
  // housebody. Code that wants the house component asks houseobj for it.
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
    // Duck codes count from 1 and children from 0, so code 1 takes child 0 and code 3 takes child
    // 2. The catalogue's children must therefore stay in code order.
    const engine::GameObject* kind = farm.chickdatalist->child(static_cast<std::size_t>(start.duckcode - 1));
    if (!kind) continue;
    duckCondition* copy = copyDuck(*kind, *farm.chickobjlist, cellPoint(start.cell));
    if (copy) applyDuckProgress(*copy, {start.duckLevel, start.nowexp, start.fullfeed, false});
  }
}

}  // namespace game

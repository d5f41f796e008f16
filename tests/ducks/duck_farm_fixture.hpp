#pragma once
// A small farm for duck tests: the wallet, the coin house building with its panel (opened by
// the building's tap, as the field's dispatcher does), a field duck collection and duck
// templates made from kinds the test describes.
#include <memory>
#include <string>

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_prefab.hpp"
#include "ducks/house.hpp"
#include "ducks/house_builder.hpp"
#include "ducks/wallet_builder.hpp"
#include "engine/engine.hpp"
#include "catalog/duck_catalog.hpp"
#include "common/farm_state.hpp"
#include "field/building.hpp"
#include "support/engine_fixture.hpp"

namespace duckstest {

// A kind with the given code, hourly rate and starting level, with the real art and sounds.
game::catalog::DuckKind kindOf(int code, int rate, int level = 1);

class DuckFarmFixture : public testsupport::EngineFixture {
 protected:
  DuckFarmFixture();

  // A live copy of `kind` at `at` in the field duck collection, production on.
  game::duckCondition& addDuck(const game::catalog::DuckKind& kind, engine::Vec3 at);
  game::duck& walkerOf(game::duckCondition& condition) { return *condition.walker; }

  // The animator value a duck shows right now.
  static int moveintOf(const game::duckCondition& condition);

  engine::GameObject& hud() { return *hud_; }
  engine::GameObject& collection() { return *collection_; }
  game::money& coins() { return *wallet_.coins; }
  game::house& coinHouse() { return *panel_.coinHouse; }
  const game::HousePanel& housePanel() const { return panel_; }
  game::building& houseTap() { return *houseTap_; }
  // What a tap on the house building does.
  void openHouse() { houseTap_->build(); }
  std::shared_ptr<game::DuckSceneLinks> links() { return links_; }

 private:
  engine::GameObject* hud_ = nullptr;
  engine::GameObject* collection_ = nullptr;
  game::WalletHud wallet_;
  game::HousePanel panel_;
  game::FarmState farm_;
  game::building* houseTap_ = nullptr;
  std::shared_ptr<game::DuckSceneLinks> links_ = std::make_shared<game::DuckSceneLinks>();
};

}  // namespace duckstest

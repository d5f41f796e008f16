/*
 * Builds the small farm that duck tests share. The constructor makes the scene, then the wallet,
 * whose coins the house panel needs, then the house and its tap, and last fills the shared links
 * with the coin house and the growth burst. Ducks added later are built from a kind into a prefab
 * carrying those links, then a template, then a live copy in the collection.
 */
#include "ducks/duck_farm_fixture.hpp"

#include <fmt/format.h>

#include "ducks/duck_copy.hpp"

namespace duckstest {

game::catalog::DuckKind kindOf(int code, int rate, int level) {
  game::catalog::DuckKind kind;
  kind.duckcode = code;
  kind.duckname = fmt::format("오리{}", code);
  kind.duckGold_h = rate;
  kind.duckLevel = level;
  kind.duckprice = 100;
  kind.duckcomposeprice = 150;
  kind.maxexp = 3;
  kind.duckeat = 5;
  kind.feed = 10800;
  kind.fullfeed = 0;
  kind.topcolor = {0.9f, 0.8f, 0.3f, 1};
  kind.chickPicture = fmt::format("ducks/duck{:02}_chick", code);
  kind.grownPicture = fmt::format("ducks/duck{:02}_grown", code);
  kind.chickSounds = {"chick1", "chick2", "chick3"};
  kind.duckSounds = {"quack1", "quack2", "quack3"};
  return kind;
}

DuckFarmFixture::DuckFarmFixture() {
  makeScene();
  hud_ = &engine::createWidget(canvas(), "duckUI", {2560, 1440});
  wallet_ = game::buildWalletHud(*hud_, {0, 0, 0});
  panel_ = game::buildHousePanel(canvas(), *wallet_.coins, 0, 0);
  const game::HouseBuilding building =
      game::buildHouseBuilding(scene().createObject("field"), {0, -3, 0}, farm_);
  houseTap_ = &game::linkHouseTap(building, panel_);
  collection_ = &scene().createObject("chickobjlist");
  links_->coinObj = panel_.coinHouse;
  links_->growthBurst = &scene().createObject("growthBurst");
  links_->growthBurst->addComponent<engine::Animator>();
}

game::duckCondition& DuckFarmFixture::addDuck(const game::catalog::DuckKind& kind, engine::Vec3 at) {
  engine::GameObject& holder = scene().createObject("template");
  // Switched off before the template is created below it, so that only the copy made from the
  // template acts as a live duck.
  holder.setActive(false);
  engine::GameObject& templ = engine::instantiate(game::makeDuckPrefab(kind, links_), holder);
  game::duckCondition* copy = game::copyDuck(templ, *collection_, at);
  return *copy;
}

int DuckFarmFixture::moveintOf(const game::duckCondition& condition) {
  // -1 stands for a duck without an animator.
  return condition.duckani ? condition.duckani->getInteger("moveint") : -1;
}

}  // namespace duckstest

/*
 * Brings up a playable farm for the shop tests and gives them a player's hands: widgets are found
 * by path, tapped on screen, and time is run on until the result has settled. The constructor
 * builds the scene, runs a first frame and closes the inventory, so each test starts with the
 * field open to taps. Balances are the exception to the tap rule, as they are written straight
 * into the HUD components, whose text is then refreshed. Missing widgets throw, so that a wrong
 * path ends the test with its name.
 */
#include "items/real_farm_fixture.hpp"

#include <algorithm>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "field/jsonfielddata.hpp"
#include "items/slot.hpp"
#include "scenes/farm_scene/farm_scene_builder.hpp"
#include "touch/ray_camera.hpp"
#include "update/new_update_alert.hpp"

namespace farmtest {

const std::shared_ptr<const game::GameContent>& sharedContent() {
  // Loaded on the first call and shared by later tests in the process; it is const, so no test can
  // change it for the next.
  static const auto content =
      std::make_shared<const game::GameContent>(game::loadGameContent(DUCKISLE_CONTENT_DIR));
  return content;
}

RealFarmFixture::RealFarmFixture() {
  engine::setLogEcho(false);
  // This build's update notice has its own tests; here it counts as seen, so it covers nothing.
  if (!game().settings().hasKey(game::setting::isUpdate))
    game().settings().setInt(game::setting::isUpdate, game::setting::kUpdateNoticeShown);
  engine::Scene& scene = game().makeActiveScene("SampleScene");
  farm_ = &game::buildFarmScene(scene, sharedContent());
  frame();
  // The inventory panel is open when a farm starts; its close control gives the field back.
  press(*farm_->inventory->findChild("close"));
}

game::money& RealFarmFixture::coins() { return *farm_->duckUIobj->child(3)->getComponent<game::money>(); }
game::Gem& RealFarmFixture::gems() { return *farm_->duckUIobj->child(2)->getComponent<game::Gem>(); }

void RealFarmFixture::setCoins(int amount) {
  coins().moneynum = amount;
  // Writing the number alone would leave the old amount on screen.
  coins().feednumdef();
}

void RealFarmFixture::setGems(int amount) {
  gems().gemnum = amount;
  gems().gemnumdef();
}

engine::GameObject& RealFarmFixture::page(const std::string& path) {
  engine::GameObject* found = farm_->pageCanvas->findChild(path);
  EXPECT_NE(found, nullptr) << path;
  if (found == nullptr) throw std::runtime_error("no widget " + path);
  return *found;
}

engine::GameObject& RealFarmFixture::hud(const std::string& path) {
  engine::GameObject* found = farm_->canvas->findChild(path);
  if (found == nullptr) throw std::runtime_error("no widget " + path);
  return *found;
}

void RealFarmFixture::press(const engine::GameObject& widget) {
  tapWidget(widget);
  // tapWidget() only delivers the tap. Delayed effects need time to pass, so a test that looks at
  // the moment before a delay ends must call tapWidget() itself.
  advance(0.3f);
}

engine::GameObject& RealFarmFixture::shopBuilding() {
  engine::GameObject* body = farm_->field->findChild("shopBuilding");
  if (body == nullptr) throw std::runtime_error("the farm has no shop building");
  return *body;
}

void RealFarmFixture::openShop() {
  const engine::Vec3 base = shopBuilding().position();
  // Aimed slightly above the building's base point, not exactly at it.
  tapWorld({base.x, base.y + 0.1f, 0});
  advance(0.3f);
}

engine::Vec3 cell(int row, int column) { return game::latticePoint(row, column); }

game::slot* RealFarmFixture::stackOf(int code) {
  for (game::slot* box : dispatcher().itembox)
    if (box != nullptr && box->itemOX == 1 && box->itemcode == code) return box;
  return nullptr;
}

int RealFarmFixture::countOf(int code) {
  game::slot* box = stackOf(code);
  // No stack counts as 0 units, so callers need no null check.
  return box != nullptr ? box->itemNum : 0;
}

int RealFarmFixture::soundCount(const std::string& clip) const {
  return static_cast<int>(std::count(soundsPlayed().begin(), soundsPlayed().end(), clip));
}

}  // namespace farmtest

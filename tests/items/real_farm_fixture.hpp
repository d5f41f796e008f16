#pragma once
// The real farm scene, built from the content of the source tree into a live headless scene as
// a new farm (no save read), with the inventory panel closed so that taps reach the field.
// Shop and egg tests drive it through the same paths a player's taps take.
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "support/engine_fixture.hpp"

namespace game {
class Gem;
class money;
class rayCamera;
class slot;
}  // namespace game

namespace farmtest {

const std::shared_ptr<const game::GameContent>& sharedContent();

// The world point the middle of the lattice cell (row, column) lies at.
engine::Vec3 cell(int row, int column);

class RealFarmFixture : public testsupport::EngineFixture {
 protected:
  RealFarmFixture();

  game::FarmScene& farm() { return *farm_; }
  game::rayCamera& dispatcher() { return *farm_->dispatcher; }
  game::money& coins();
  game::Gem& gems();
  void setCoins(int amount);
  void setGems(int amount);

  // A widget under the page canvas by path ("shopPanel/shop/tab1"); fails the test when absent.
  engine::GameObject& page(const std::string& path);
  engine::GameObject& hud(const std::string& path);
  // Taps a widget and lets its pop-ins and delayed closes play out.
  void press(const engine::GameObject& widget);
  void pressPage(const std::string& path) { press(page(path)); }

  // Opens the shop the way a player does: a tap on the shop building.
  void openShop();
  engine::GameObject& shopBuilding();

  int countOf(int code);             // units of `code` in the inventory
  game::slot* stackOf(int code);
  int soundCount(const std::string& clip) const;

 private:
  game::FarmScene* farm_ = nullptr;
};

}  // namespace farmtest

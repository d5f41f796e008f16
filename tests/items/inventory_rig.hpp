#pragma once
// A farm reduced to what the inventory needs: the field camera with its tap dispatcher, the real
// inventory panel and quick bar, the item catalogue of our content, the medal lists, the field
// parents and a save keeper, all wired as the farm scene wires them.
#include <array>
#include <string>

#include "common/farm_state.hpp"
#include "engine/engine.hpp"
#include "touch/ray_camera.hpp"
#include "items/inventory_page.hpp"
#include "items/item_catalogue_list.hpp"
#include "progress/medal/medal_board.hpp"
#include "catalog/item_catalog.hpp"
#include "support/engine_fixture.hpp"

namespace game {
class jsonsave;
class slot;
class slot1_6;
}  // namespace game

namespace testsupport {

class InventoryRig : public EngineFixture {
 protected:
  InventoryRig();

  game::rayCamera& dispatcher() { return *dispatcher_; }
  game::slot& slotAt(int index);
  game::slot1_6& quickAt(int index);
  engine::GameObject& iconOf(int code);
  int categoryOf(int code) const;
  // Adds `times` units of `code` as a shop or harvest would, returning the last result.
  int add(int code, int times = 1);
  std::string countText(int slotIndex);
  std::string quickCountText(int quickIndex);
  // The code of the icon shown as the slot's child 1 (0 when it has none).
  int iconCodeIn(const engine::GameObject& slotObject) const;
  int soundCount(const std::string& clip) const;
  // The n-th distinct kind that counts for no medal, for filling slots.
  static int plainCode(int n);

  game::FarmState farm;
  game::catalog::ItemCatalog kinds;
  game::InventoryPage page;
  game::ItemCatalogueList catalogue;
  game::MedalBoard medals;
  engine::GameObject* pages = nullptr;
  engine::GameObject* itemdatalist = nullptr;
  engine::GameObject* itemparent = nullptr;
  engine::GameObject* treeparent = nullptr;
  engine::GameObject* cropparent = nullptr;
  engine::GameObject* duckparent = nullptr;
  game::jsonsave* keeper = nullptr;

 private:
  game::rayCamera* dispatcher_ = nullptr;
};

}  // namespace testsupport

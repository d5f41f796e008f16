/*
 * Builds the shop panel and the shop building on the field, then connects them to the island
 * level-up and the save keeper. It draws on what earlier steps left in FarmScene: the dispatcher,
 * the wallet counters, the medal lists and the level-up control. The panel is made before the
 * building, which opens it, and the links come last because they need both.
 */
#include "scenes/farm_scene/shop_farm_steps.hpp"

#include <cstddef>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/shop/island_entry.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop_opening.hpp"
#include "items/shop/shop_page.hpp"
#include "engine/ui/selectable.hpp"
#include "progress/island/levelupbutton.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/farm_scene/progress_farm_steps.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The heads-up display keeps its wallet counters at fixed places.
constexpr std::size_t kGemCounter = 2;
constexpr std::size_t kCoinCounter = 3;

// Gives null when the HUD, the child or the component is missing; buildShop passes that null on in
// the shop's parts.
template <class Counter>
Counter* counterAt(const engine::GameObject* hud, std::size_t index) {
  const engine::GameObject* holder = hud != nullptr ? hud->child(index) : nullptr;
  return holder != nullptr ? holder->getComponent<Counter>() : nullptr;
}

// The island level-up reads and relocks the island-upgrade entry, closes the shop after a
// purchase, and answers the entry's tap; the shop reads the island's level and prices.
void linkIsland(FarmScene& farm, const ShopPanel& panel, const ShopBuilding& building) {
  auto* island = farm.saveKeeper->islandup != nullptr ? farm.saveKeeper->islandup->getComponent<levelupbutton>()
                                                       : nullptr;
  // Without a level-up or an island entry the two stay apart, and the level-up keeps the entry
  // link it was built with.
  if (island == nullptr || panel.islandEntry == nullptr) return;
  // The building's price and lock displays read from the same view of the level-up.
  building.islandPrice->islandprice = &island->view();
  building.islandLock->getLevel = &island->view();
  auto& entry = panel.islandEntry->gameObject().addComponent<IslandEntry>();
  entry.entry = panel.islandEntry;
  entry.close = panel.close2;
  // Replaces the link buildIsland put in both places, so locking and closing now reach the real
  // shop.
  island->islandShopButton = &entry;
  island->xbutton = &entry;
  // The level-up's pages open over the shop, so they go above its panel on the page canvas.
  for (const char* name : {"islandLevelup", "islandMoneylack", "islandFull"}) {
    // Each page found is moved to the last place in turn, so the final order is level-up, coin
    // message, full message, with the last one on top.
    if (engine::GameObject* page = farm.pageCanvas->findChild(name))
      page->setSiblingIndex(static_cast<int>(farm.pageCanvas->childCount()) - 1);
  }
  // The tap component was put on the level-up page by buildIsland, so it is reached through the
  // control's page.
  islandlevel* tap = island->page != nullptr ? island->page->getComponent<islandlevel>() : nullptr;
  if (auto* button = panel.islandEntry->gameObject().getComponent<engine::Button>(); button != nullptr && tap != nullptr)
    button->addAction([tap] { tap->Click(); });
}

}  // namespace

// Needs the inventory step for the dispatcher and medal lists, and the island step if the island
// entry is to work.
void buildShop(FarmScene& farm) {
  const GameContent& content = *farm.content;
  ShopParts parts;
  parts.catalogue = &content.shop;
  parts.items = &content.items;
  parts.pages = &content.pages;
  parts.adder = farm.dispatcher;
  parts.coins = counterAt<money>(farm.duckUIobj, kCoinCounter);
  parts.gems = counterAt<Gem>(farm.duckUIobj, kGemCounter);
  parts.farm = farm.state;
  parts.drag = farm.cameraDrag;
  // One icon is pushed for every kind, null included, so icons[i] always belongs to
  // content.items.kinds[i]. Skipping a missing icon would shift the ones after it.
  for (const catalog::ItemKind& kind : content.items.kinds) {
    engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, kind.code);
    parts.icons.push_back(entry != nullptr ? catalogueIconOf(*entry) : nullptr);
  }
  parts.medalLists = {farm.saveKeeper->medallist1, farm.saveKeeper->medallist2, farm.saveKeeper->medallist3};

  const ShopPanel panel = buildShopPanel(*farm.pageCanvas, parts);
  const catalog::LatticeCell& cell = content.farm.buildings.shop;
  // The shop's cell is given as row and column and turned into a lattice point for the building.
  const ShopBuilding building =
      buildShopBuilding(*farm.field, latticePoint(cell.row, cell.column), panel, *farm.state, farm.cameraDrag);
  linkIsland(farm, panel, building);
  linkShopToProgress(farm, panel);
}

}  // namespace game

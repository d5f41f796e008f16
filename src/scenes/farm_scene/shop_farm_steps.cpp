#include "scenes/farm_scene/shop_farm_steps.hpp"

#include <cstddef>

#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "field/jsonfielddata.hpp"
#include "items/catalogue_icon.hpp"
#include "items/shop/shop_page.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The heads-up display keeps its wallet counters at fixed places.
constexpr std::size_t kGemCounter = 2;
constexpr std::size_t kCoinCounter = 3;

template <class Counter>
Counter* counterAt(const engine::GameObject* hud, std::size_t index) {
  const engine::GameObject* holder = hud != nullptr ? hud->child(index) : nullptr;
  return holder != nullptr ? holder->getComponent<Counter>() : nullptr;
}

}  // namespace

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
  for (const catalog::ItemKind& kind : content.items.kinds) {
    engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, kind.code);
    parts.icons.push_back(entry != nullptr ? catalogueIconOf(*entry) : nullptr);
  }
  parts.medalLists = {farm.saveKeeper->medallist1, farm.saveKeeper->medallist2, farm.saveKeeper->medallist3};

  const ShopPanel panel = buildShopPanel(*farm.pageCanvas, parts);
  const catalog::LatticeCell& cell = content.farm.buildings.shop;
  (void)buildShopBuilding(*farm.field, latticePoint(cell.row, cell.column), panel, *farm.state, farm.cameraDrag);
}

}  // namespace game

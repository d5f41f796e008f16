#pragma once
// The shop as the scene builds it: the shop building on the field and the shop panel with its
// four tabs, the egg pages, one purchase button per catalogue entry, the two purchase windows
// (coins and gems) and the pages that say why a purchase did not go through.
#include <array>
#include <cstdint>
#include <vector>

#include "catalog/item_catalog.hpp"
#include "catalog/medal_catalog.hpp"
#include "catalog/page_texts.hpp"
#include "catalog/shop_catalog.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class Gem;
class ItemAdder;
class ItemLockCheck;
class ShopOpening;
class ShopX2;
class Start1;
class money;
class purButton;
class shop;
class shopIslandLock;
class shopIslandprice;
class shopX;
class shopmenu;

struct ShopParts {
  const catalog::ShopCatalog* catalogue = nullptr;
  const catalog::ItemCatalog* items = nullptr;
  const catalog::PageTexts* pages = nullptr;
  ItemAdder* adder = nullptr;          // the dispatcher's Additem
  money* coins = nullptr;
  Gem* gems = nullptr;
  FarmState* farm = nullptr;
  engine::GameObject* drag = nullptr;  // the camera-drag handler: off while the shop is open
  std::vector<engine::GameObject*> icons;      // each kind's icon object, by code − 1
  std::array<engine::GameObject*, 3> medalLists{};  // the three medal lists
};

struct ShopPanel {
  engine::GameObject* container = nullptr;  // the shop panel: shown while the shop is open
  engine::GameObject* window = nullptr;
  shopmenu* menu = nullptr;
  Start1* lists = nullptr;
  std::array<engine::GameObject*, 4> tabButtons{};
  std::array<engine::GameObject*, 3> entryLists{};  // shop1, shop2, shop3
  std::array<engine::GameObject*, 2> eggLists{};    // the basic and café egg entries
  std::array<engine::GameObject*, 2> eggPageButtons{};
  std::array<engine::GameObject*, 2> eggBackButtons{};
  engine::GameObject* eggMainPage = nullptr;
  purButton* islandEntry = nullptr;         // its own tap belongs to the island level-up
  engine::Text* islandPrice = nullptr;
  shop* coinWindow = nullptr;
  shop* gemWindow = nullptr;
  engine::GameObject* moneylack = nullptr;
  engine::GameObject* gemlack = nullptr;
  engine::GameObject* invenfull = nullptr;
  engine::GameObject* partlyAdded = nullptr;
  shopX* close = nullptr;
  ShopX2* close2 = nullptr;
};

// The panel and its windows go on `pageCanvas`, hidden.
ShopPanel buildShopPanel(engine::GameObject& pageCanvas, const ShopParts& parts);

// The building on the field at `base`: a tap runs the opening steps and opens `panel`.
struct ShopBuilding {
  engine::GameObject* body = nullptr;
  ShopOpening* opening = nullptr;
  shopIslandprice* islandPrice = nullptr;
  shopIslandLock* islandLock = nullptr;
  ItemLockCheck* lockCheck = nullptr;
};

ShopBuilding buildShopBuilding(engine::GameObject& fieldRoot, engine::Vec3 base,
                               const ShopPanel& panel, FarmState& farm, engine::GameObject* drag);

// The purchase button of each entry of `list`, in order.
std::vector<purButton*> entriesOf(const engine::GameObject& list);

}  // namespace game

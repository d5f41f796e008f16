#include "scenes/farm_scene/advert_farm_steps.hpp"

#include "ads/ad_chick_potion.hpp"
#include "ads/ad_gem_reward.hpp"
#include "ads/ad_house_bonus.hpp"
#include "ads/advert_offers.hpp"
#include "ads/built_in_ad_service.hpp"
#include "ads/offer_board.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "items/catalogue_icon.hpp"
#include "items/shop/shop_close.hpp"
#include "items/shop/shop_lists.hpp"
#include "items/shop/shop_opening.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The first component of that kind at or below `root`, in tree order.
template <class T>
T* firstBelow(engine::GameObject* root) {
  if (root == nullptr) return nullptr;
  if (auto* found = root->getComponent<T>()) return found;
  for (engine::GameObject* child : root->children())
    if (T* found = firstBelow<T>(child)) return found;
  return nullptr;
}

// On the shop's window, between its title and its tabs.
constexpr engine::Vec2 kOfferOpener{-605, 564};

// The shop reloads the offers' counters when it opens, keeps the quota clock at its saving close
// and has the house offer decide when its lists first start.
void hookIntoShop(engine::GameObject* shopBuilding, engine::GameObject* shopWindow, const AdvertOffers& offers) {
  if (auto* opening = firstBelow<shopIslandprice>(shopBuilding)) {
    opening->adChick = offers.potion;
    opening->shopAdReward = offers.quota;
  }
  if (auto* close = firstBelow<ShopX2>(shopWindow)) close->AdReward = offers.quota;
  if (auto* lists = firstBelow<Start1>(shopWindow)) lists->adHouseBtn = offers.houseBonus;
}

}  // namespace

void buildAdverts(FarmScene& farm) {
  const GameContent& content = *farm.content;
  AdvertOfferParts parts;
  parts.pageCanvas = farm.pageCanvas;
  parts.service = &buildAdService(*farm.scene, content.adSettings);
  parts.settings = content.adSettings;
  parts.texts = content.adverts;
  parts.inventoryFullText = content.pages.inventoryFull;
  auto* dispatcher = farm.camera->gameObject().getComponent<rayCamera>();
  parts.adder = dispatcher;
  parts.inventory = dispatcher;
  if (engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, content.adverts.chickPotionCode))
    parts.potionIcon = catalogueIconOf(*entry);
  // The wallet step put the counters in as the HUD's children 2 (gems) and 3 (coins).
  parts.gems = farm.duckUIobj->child(2)->getComponent<Gem>();
  parts.coins = farm.duckUIobj->child(3)->getComponent<money>();
  parts.houseWindow = farm.saveKeeper->houseobj;
  parts.coinHouse = parts.houseWindow != nullptr ? parts.houseWindow->getComponent<house>() : nullptr;

  engine::GameObject* shopWindow = farm.pageCanvas->findChild("shopPanel/shop");
  if (shopWindow == nullptr) return;  // adverts are offered in the shop
  const OfferBoardParts board = buildOfferBoard(*shopWindow, kOfferOpener, *farm.pageCanvas);
  parts.shopHost = board.window;
  parts.potionAt = {-360, -40};
  parts.gemAt = {360, -40};
  board.board->offers = buildAdvertOffers(*farm.scene, parts);
  hookIntoShop(farm.field->findChild("shopBuilding"), shopWindow, board.board->offers);
}

}  // namespace game

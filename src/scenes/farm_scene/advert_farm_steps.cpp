#include "scenes/farm_scene/advert_farm_steps.hpp"

#include "ads/advert_offers.hpp"
#include "ads/built_in_ad_service.hpp"
#include "ads/offer_board.hpp"
#include "ducks/gem.hpp"
#include "ducks/house.hpp"
#include "ducks/money.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "items/catalogue_icon.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {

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

  const OfferBoardParts board = buildOfferBoard(*farm.duckUIobj, *farm.pageCanvas, farm.cameraDrag);
  parts.shopHost = board.window;
  parts.potionAt = {-360, -40};
  parts.gemAt = {360, -40};
  board.board->offers = buildAdvertOffers(*farm.scene, parts);
}

}  // namespace game

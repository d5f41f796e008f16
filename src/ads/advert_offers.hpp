#pragma once
// The three advert offers as the farm shows them: the potion and gem buttons (on the shop's
// panel), the bonus button under the coin house panel, the reward and answer pages, and the
// component that starts the adverts. The scene builder hands in what they reach.
#include <string>

#include "ads/ad_settings.hpp"
#include "ads/utc_clock.hpp"
#include "catalog/advert_catalog.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class AdChickPotion;
class AdGemReward;
class AdHouseBonus;
class AdsStart;
class Gem;
class InventoryChoice;
class ItemAdder;
class RewardedAdService;
class ShopAdTimeScript;
class house;
class money;

struct AdvertOfferParts {
  engine::GameObject* pageCanvas = nullptr;   // the answer pages go here, above the panels
  engine::GameObject* shopHost = nullptr;     // the potion and gem buttons stand here
  engine::Vec2 potionAt{}, gemAt{};
  engine::GameObject* houseWindow = nullptr;  // the bonus button stands under this window
  RewardedAdService* service = nullptr;
  AdSettings settings;
  catalog::AdvertCatalog texts;
  std::string inventoryFullText;
  ItemAdder* adder = nullptr;
  InventoryChoice* inventory = nullptr;
  engine::GameObject* potionIcon = nullptr;   // the potion kind's icon object
  Gem* gems = nullptr;
  money* coins = nullptr;
  house* coinHouse = nullptr;
  UtcClock clock;                              // empty: the system's
};

struct AdvertOffers {
  AdsStart* start = nullptr;
  AdChickPotion* potion = nullptr;
  AdGemReward* gem = nullptr;
  ShopAdTimeScript* quota = nullptr;
  AdHouseBonus* houseBonus = nullptr;
  engine::GameObject* potionButton = nullptr;
  engine::GameObject* gemButton = nullptr;
  engine::GameObject* houseButton = nullptr;
  engine::Text* countLine = nullptr;
};

AdvertOffers buildAdvertOffers(engine::Scene& scene, const AdvertOfferParts& parts);

// What a shop opening does for the offers, before the potion button comes into view: reload the
// quota clock and show its count, start a new day's count, reload the potion count.
void refreshOffersForShop(const AdvertOffers& offers);

}  // namespace game

#pragma once
// What the shop building does around opening its panel, in the dispatcher's order: refresh the
// island price and the advert counters, open the island upgrade when enough medals have been
// earned, open the panel, then open the medal-locked entries whose medal reward was claimed.
#include <array>
#include <cstdint>

#include "common/tap_targets.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class IslandLevelView;
class ItemLock;
class ShopAdClock;
class ShopAdOffer;
class medal;
class purButton;

class shopIslandprice : public engine::Component {
 public:
  const IslandLevelView* islandprice = nullptr;  // the island level-up controller
  ShopAdOffer* adChick = nullptr;                // the chick-potion advert offer
  engine::Text* price = nullptr;                 // the island-upgrade entry's price line
  ShopAdClock* shopAdReward = nullptr;           // the gem advert's quota clock

  void pricedef();
};

class shopIslandLock : public engine::Component {
 public:
  static constexpr std::int32_t kTopLevel = 5;
  // Medals needed to open the island upgrade at levels 1 to 4.
  static constexpr std::array<std::int32_t, 4> kMedalsNeeded{3, 7, 11, 15};

  purButton* islandUpgrade = nullptr;
  const IslandLevelView* getLevel = nullptr;
  FarmState* farm = nullptr;  // our own wiring: the farm-wide medal count

  void shopIslandLockCheck();
};

// On an entry that opens once its medal's reward has been claimed.
class ItemLock : public engine::Component {
 public:
  game::medal* medal = nullptr;

  void checkSwitchLock();
};

class ItemLockCheck : public engine::Component {
 public:
  engine::GameObject* shop2 = nullptr;
  engine::GameObject* shop3 = nullptr;
  ItemLock* item = nullptr;  // scratch: the last lock looked at

  void checkItemLock();

 private:
  void checkList(engine::GameObject* list);
};

// The shop building's answer to the dispatcher: the three opening steps around its panel.
class ShopOpening : public engine::Component, public ShopTap {
 public:
  shopIslandprice* islandPrice = nullptr;
  shopIslandLock* islandLock = nullptr;
  ItemLockCheck* lockCheck = nullptr;

  void pricedef() override;
  void shopIslandLockCheck() override;
  void checkItemLock() override;
};

}  // namespace game

#pragma once
// What the shop's entry lists do on their own: number their entries when the shop is made,
// give a whole list its one shared description, and check the house-bonus advert at start.
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ShopAdOffer;

class Start1 : public engine::Component {
 public:
  engine::GameObject* shop1 = nullptr;
  engine::GameObject* shop2 = nullptr;
  engine::GameObject* shop3 = nullptr;
  ShopAdOffer* adHouseBtn = nullptr;  // the house-bonus advert offer

  // Each entry's `itemorder` becomes its place in `content`.
  static void setShopSort(engine::GameObject* content);

  void awake() override;
  void start() override;
};

// On a list that numbers its own entries (the egg pages).
class sortShopNum : public engine::Component {
 public:
  void setItemSortNum();
  void awake() override { setItemSortNum(); }
};

// On a list whose entries all share one description.
class ShopItemText : public engine::Component {
 public:
  static constexpr const char* kDescription = "농장을<br> 꾸밀수 있는<br>아이템입니다.";
  void start() override;
};

}  // namespace game

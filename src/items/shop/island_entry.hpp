#pragma once
// The island-upgrade entry as the island level-up sees it: its lock (with the requirement line
// the level-up writes after each rise) and the shop's saving close control.
#include <string>

#include "engine/scene/component.hpp"
#include "progress/island/island_shop_entry.hpp"

namespace game {

class ShopX2;
class purButton;

class IslandEntry : public engine::Component, public IslandShopEntry {
 public:
  purButton* entry = nullptr;
  ShopX2* close = nullptr;

  bool isLock() const override;
  void lockWith(const std::string& text) override;
  void closeShop() override;
};

}  // namespace game

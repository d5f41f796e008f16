#pragma once
// What the island level-up needs of the shop, which sits on a floor above it: the island-upgrade
// entry's lock, and the shop's saving close control. The scene builder hands an implementation.
#include <string>

namespace game {

class IslandShopEntry {
 public:
  virtual ~IslandShopEntry() = default;
  // `isLock` of the entry: taps on a locked entry do nothing.
  virtual bool isLock() const = 0;
  // Lock the entry and show its lock overlay with `text` as the requirement.
  virtual void lockWith(const std::string& text) = 0;
  // Close the shop through its saving close control (`ClickX` of `ShopX2`).
  virtual void closeShop() = 0;
};

}  // namespace game

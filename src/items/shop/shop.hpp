#pragma once
// The purchase window: a quantity picked with plus and minus, bought with coins or with gems.
// Units go into the inventory one at a time through the dispatcher's Additem, as a harvest's
// would. Two windows exist, one for coin prices and one for gem prices; both share this class
// and differ only in which plus and buy actions their controls run.
#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

class Gem;
class ItemAdder;
class money;

class shop : public engine::Component {
 public:
  ItemAdder* rayCamera = nullptr;
  game::money* money = nullptr;
  Gem* gem = nullptr;
  engine::Text* itemText = nullptr;
  engine::Text* itemnumtext_shop = nullptr;
  std::int32_t purchaseNum = 1;
  std::int32_t itemprice = 0;
  std::int32_t code = 0;
  engine::GameObject* Icon = nullptr;
  std::int32_t Playeritem = 0;
  engine::GameObject* moneylack = nullptr;
  engine::GameObject* invenfull = nullptr;
  engine::Sound* minussound = nullptr;
  engine::Sound* plussound = nullptr;
  engine::Sound* purchasesound = nullptr;

  // Our own: the page that says only part of the quantity fitted into the inventory (and that
  // only those units were paid for), with its message line.
  engine::GameObject* partlyAdded = nullptr;
  engine::Text* partlyAddedText = nullptr;

  void click_plus();
  void click_plus_gem();
  void click_minus();
  void purchase();
  void purchaseGem();
  void X_button();
  void itemnumdef_shop();
  void setItemText(std::string text);

  // Our own: the price of the chosen quantity, in 64 bits so that no quantity can wrap it.
  std::int64_t total() const { return static_cast<std::int64_t>(purchaseNum) * itemprice; }

 private:
  void raiseAgainst(std::int32_t balance);
  // Adds the units and charges `balance` for those that went in; `refresh` shows the balance.
  template <class Refresh>
  void buyWith(std::int32_t& balance, Refresh refresh);
  std::int32_t addUnits();
  void hideWindow();
};

}  // namespace game

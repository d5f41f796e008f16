/*
 * Numbers shop entries by their place among a list's children, writes a shared description into
 * entries, and runs the house-bonus check at start.
 */
#include "items/shop/shop_lists.hpp"

#include "engine/scene/game_object.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop_adverts.hpp"

namespace game {

void Start1::setShopSort(engine::GameObject* content) {
  if (content == nullptr) return;
  const auto& entries = content->children();
  // A child without a purButton still uses up an index: after one such child, the first entry gets
  // 1.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (auto* entry = entries[i]->getComponent<purButton>()) entry->itemorder = static_cast<std::int32_t>(i);
}

void Start1::awake() {
  setShopSort(shop1);
  setShopSort(shop2);
  setShopSort(shop3);
}

void Start1::start() {
  if (adHouseBtn != nullptr) adHouseBtn->checkAds();
}

void sortShopNum::setItemSortNum() { Start1::setShopSort(&gameObject()); }

void ShopItemText::start() {
  for (engine::GameObject* child : gameObject().children())
    if (auto* entry = child->getComponent<purButton>()) entry->itemText = kDescription;
}

}  // namespace game

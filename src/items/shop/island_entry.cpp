/*
 * Adapts a shop entry and the shop's close control to the interface the island level-up uses,
 * tolerating unset links.
 */
#include "items/shop/island_entry.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop_close.hpp"

namespace game {

bool IslandEntry::isLock() const { return entry != nullptr && entry->isLock; }

void IslandEntry::lockWith(const std::string& text) {
  if (entry == nullptr) return;
  // The flag is set even when the label or cover is absent, so taps are refused regardless.
  entry->isLock = true;
  if (entry->lockText != nullptr) entry->lockText->setText(text);
  if (entry->lockOverlay != nullptr) entry->lockOverlay->setActive(true);
}

void IslandEntry::closeShop() {
  if (close != nullptr) close->ClickX();
}

}  // namespace game

#pragma once
// The shop: three tabs of entries (shop1, shop2, shop3) and the egg tab with its basic and café
// pages. One entry of the first tab is the island upgrade; entries of the second and third tabs
// may stay locked until a medal's reward has been claimed.
#include "catalog/json_entry.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game::catalog {

enum class Currency { Coin, Gem };
enum class ShopEntryKind { Item, IslandUpgrade };

struct MedalRef {
  int list = 0;   // 1 to 3
  int index = 0;  // position in that list, from 0
};

struct ShopEntry {
  ShopEntryKind kind = ShopEntryKind::Item;
  int code = 0;
  int playeritem = 0;
  int itemprice = 0;
  Currency currency = Currency::Coin;
  std::string itemText;
  std::optional<MedalRef> lockMedal;  // starts locked; opens once this medal is claimed
};

struct ShopTab {
  std::string title;
  std::string list;  // "shop1", "shop2" or "shop3"
  bool uniformDescription = false;  // the list carries the one shared description
  std::vector<ShopEntry> entries;
};

struct EggPage {
  std::string title;
  std::string family;  // "basic" or "cafe"
  std::vector<ShopEntry> entries;
};

struct ShopCatalog {
  std::array<ShopTab, 3> tabs;
  std::string eggTabTitle;
  std::array<EggPage, 2> eggPages;

  // Calls f(entry, where) for every entry, where names the list and the place for messages.
  template <class F>
  void forEachEntry(F&& f) const;
};

std::string shopEntryName(const std::string& list, std::size_t index);

template <class F>
void ShopCatalog::forEachEntry(F&& f) const {
  for (const auto& tab : tabs) {
    for (std::size_t i = 0; i < tab.entries.size(); ++i) f(tab.entries[i], shopEntryName(tab.list, i));
  }
  for (const auto& page : eggPages) {
    for (std::size_t i = 0; i < page.entries.size(); ++i) {
      f(page.entries[i], shopEntryName("eggs " + page.family, i));
    }
  }
}

inline constexpr const char* kShopFile = "shop.json";

ShopCatalog loadShopCatalog(const nlohmann::json& document);

}  // namespace game::catalog

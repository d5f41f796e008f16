/*
 * Finds a kind's catalogue entry by its code and, from an entry, the object that shows its icon,
 * with the tag deciding where to look.
 */
#include "items/catalogue_icon.hpp"

#include <array>
#include <string_view>

#include "engine/scene/game_object.hpp"
#include "items/item_icon_source.hpp"

namespace game {
namespace {

constexpr std::array<std::string_view, 5> kTagsWithIconPart = {"item", "bigitem", "tree", "road",
                                                                "duckEgg"};
constexpr std::string_view kIconOnlyTag = "miniitem";

}  // namespace

engine::GameObject* catalogueIconOf(engine::GameObject& entry) {
  if (entry.compareTag(kIconOnlyTag)) return &entry;
  for (std::string_view tag : kTagsWithIconPart) {
    if (!entry.compareTag(tag)) continue;
    // A tagged entry without this component gives null, so callers must check.
    const auto* source = entry.getComponent<ItemIconSource>();
    return source != nullptr ? source->iconObject() : nullptr;
  }
  return nullptr;
}

engine::GameObject* catalogueEntryOf(const engine::GameObject& itemdatalist, std::int32_t code) {
  // Stops code 0 before the cast, where -1 would wrap to a huge index.
  if (code < 1) return nullptr;
  return itemdatalist.child(static_cast<std::size_t>(code - 1));
}

}  // namespace game

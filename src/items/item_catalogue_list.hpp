#pragma once
// The farm's item catalogue as scene objects: one entry per kind under the hidden catalogue
// list, code c at position c - 1, tagged as its kind. Each kind's icon object carries the kind's
// `item` record and is built from an icon template, so slots and box places get copies of it.
// A kind that stands on the field gets its field template from the folder that owns that kind
// of object (`item::ItemPrefab` of its icon); until then, using a unit of it places nothing.
#include <cstdint>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "items/item_icon_source.hpp"
#include "catalog/item_catalog.hpp"

namespace engine {
class GameObject;
}

namespace game {

// The icon part of a field-standing kind's entry.
class CatalogueEntryIcon : public engine::Component, public ItemIconSource {
 public:
  engine::GameObject* icon = nullptr;
  engine::GameObject* iconObject() const override { return icon; }
};

// Icons are square pictures of this size in canvas units, whatever they are copied into.
inline constexpr engine::Vec2 kItemIconSize{112, 112};

engine::PrefabPtr makeItemIconPrefab(const catalog::ItemKind& kind);

struct ItemCatalogueList {
  engine::GameObject* root = nullptr;
  std::vector<engine::GameObject*> icons;  // by code - 1
};

ItemCatalogueList buildItemCatalogueList(engine::GameObject& itemdatalist,
                                         const catalog::ItemCatalog& kinds);

}  // namespace game

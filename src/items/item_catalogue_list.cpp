/*
 * Turns the catalogue's kinds into scene objects, each with an icon made from a template. The
 * icon's data travels inside the prefab and is read back when buildIcon runs, so every copy gets
 * the same picture and record. Entries are appended in the order of the kinds, so that order must
 * follow the codes for lookup by code - 1 to work.
 */
#include "items/item_catalogue_list.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphic.hpp"
#include "items/item.hpp"

namespace game {
namespace {

struct IconData {
  std::int32_t itemcode = 0;
  std::int32_t Playeritem = 0;
  std::string picture;
};

void buildIcon(engine::GameObject& root, const engine::Prefab& prefab) {
  const IconData* data = prefab.data<IconData>();
  root.rect().sizeDelta = kItemIconSize;
  auto& image = root.addComponent<engine::Image>(data != nullptr ? data->picture : std::string());
  // Icons sit inside slots; the slot under them takes the touch.
  image.raycastTarget = false;
  auto& record = root.addComponent<item>();
  // Without data the icon keeps an empty picture name and a record of code 0, category 0.
  if (data == nullptr) return;
  record.itemcode = data->itemcode;
  record.Playeritem = data->Playeritem;
}

}  // namespace

// ItemPrefab is not filled in here, so a new icon's record starts with no field template.
engine::PrefabPtr makeItemIconPrefab(const catalog::ItemKind& kind) {
  IconData data{kind.code, kind.category, kind.picture};
  return engine::makePrefab("icon" + std::to_string(kind.code), "Untagged", buildIcon, data);
}

ItemCatalogueList buildItemCatalogueList(engine::GameObject& itemdatalist,
                                         const catalog::ItemCatalog& kinds) {
  engine::Scene& scene = itemdatalist.scene();
  ItemCatalogueList list;
  list.root = &itemdatalist;
  list.icons.reserve(kinds.kinds.size());
  for (const catalog::ItemKind& kind : kinds.kinds) {
    engine::PrefabPtr iconPrefab = makeItemIconPrefab(kind);
    if (kind.tag == "miniitem") {
      // The entry is the icon itself.
      engine::GameObject& entry = engine::instantiate(iconPrefab, itemdatalist);
      entry.setName(kind.name);
      // The template is untagged, and catalogueIconOf recognises such an entry by this tag.
      entry.setTag(kind.tag);
      list.icons.push_back(&entry);
      continue;
    }
    engine::GameObject& entry = scene.createObject(kind.name, &itemdatalist);
    entry.setTag(kind.tag);
    engine::GameObject& icon = engine::instantiate(iconPrefab, entry);
    // Lets catalogueIconOf reach the icon through ItemIconSource without relying on child order.
    entry.addComponent<CatalogueEntryIcon>().icon = &icon;
    list.icons.push_back(&icon);
  }
  return list;
}

}  // namespace game

/*
 * Makes the prefab from which crops of one kind are built. makeCropPrefab packs the kind and the
 * shared links into CropData, and buildCrop reads them back to put the pictures, collider and
 * seeditem record on a root object. The links are looked up inside buildCrop, so a copy gets the
 * values they hold when it is built.
 */
#include "farming/crop_prefab.hpp"

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "farming/cell_shape.hpp"
#include "farming/farming_links.hpp"
#include "farming/seeditem.hpp"
#include "items/catalogue_icon.hpp"

namespace game {
namespace {

// The kind is held by value, so the prefab does not depend on the catalogue staying alive; the
// shared pointer keeps the links alive as well.
struct CropData {
  catalog::CropKind kind;
  std::shared_ptr<const FarmingLinks> links;
};

engine::GameObject& addPicture(engine::GameObject& root, const char* name, const std::string& picture) {
  engine::GameObject& part = root.scene().createObject(name, &root);
  auto& sprite = part.addComponent<engine::SpriteRenderer>(picture, kCropPictureSize);
  // The mound and both stages share one size and pivot, which keeps them on the same ground point
  // as the crop grows.
  sprite.pivot = kCropPicturePivot;
  return part;
}

void buildCrop(engine::GameObject& root, const engine::Prefab& prefab) {
  const CropData* data = prefab.data<CropData>();
  if (data == nullptr) return;
  const catalog::CropKind& kind = data->kind;

  root.addComponent<engine::SpriteRenderer>(kCropMoundPicture, kCropPictureSize).pivot = kCropPicturePivot;
  addCellCollider(root);
  // The creation order matters: the stages are expected as children 0 and 1.
  engine::GameObject& first = addPicture(root, "crop1", kind.stage1Picture);
  engine::GameObject& second = addPicture(root, "crop2", kind.stage2Picture);

  auto& record = root.addComponent<seeditem>();
  record.itemcode = kind.itemcode;
  record.Playeritem = kind.Playeritem;
  record.randomnum1 = kind.randomnum1;
  record.randomnum2 = kind.randomnum2;
  record.croptime = kind.croptime;
  record.childNum = kind.childNum;
  record.crop1 = &first;
  record.crop2 = &second;
  // Each link is optional. Without links, or without a catalogue entry for the code, the record's
  // fields keep their defaults.
  if (const FarmingLinks* links = data->links.get()) {
    record.UI = links->cropPanel;
    record.drag = links->drag;
    record.feedback = links->feedback;
    if (links->itemdatalist != nullptr) {
      if (engine::GameObject* entry = catalogueEntryOf(*links->itemdatalist, kind.itemcode))
        record.crop = catalogueIconOf(*entry);
    }
  }
}

}  // namespace

engine::PrefabPtr makeCropPrefab(const catalog::CropKind& kind,
                                 std::shared_ptr<const FarmingLinks> links) {
  // The name carries the item code, so code 11 gives "crop11".
  return engine::makePrefab("crop" + std::to_string(kind.itemcode), "crop", buildCrop,
                            CropData{kind, std::move(links)});
}

}  // namespace game

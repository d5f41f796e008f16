/*
 * Gives placeable items their field templates and sets up edit mode. The templates are stored on
 * the item records of the catalogue icons, and the starting decorations are later instantiated
 * from those same records, so assignFieldTemplates has to run before buildEditMode. The second
 * step also creates the camera's drag object, makes the house movable and joins edit mode to the
 * tap dispatcher.
 */
#include "scenes/farm_scene/edit_farm_steps.hpp"

#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/view/camera.hpp"
#include "field/building.hpp"
#include "field/camera_drag.hpp"
#include "field/drag_collision.hpp"
#include "field/jsonfielddata.hpp"
#include "field/level_outline.hpp"
#include "field/placeable_prefabs.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/edit/edit_mode_page.hpp"
#include "touch/edit/object_drag.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The house's base polygon is its footprint; the posts round it only keep walking ducks out.
void makeHouseHoldable(engine::GameObject& body) {
  // The footprint starts on the body's colliders gathered below; if several of them are not
  // queryOnly, the last in the list is kept.
  auto& footprint = body.addComponent<dragcollision>();
  std::vector<engine::Collider*> colliders;
  body.getComponents(colliders);
  // The area that answers taps where the house is drawn is not its footprint.
  for (engine::Collider* collider : colliders)
    if (!collider->queryOnly) footprint.footprint = collider;
}

// The decorations a new farm starts with stand on their tiles from the beginning; a restored
// farm clears them before it lays out what was saved.
void layStartingDecorations(FarmScene& farm) {
  for (const catalog::FarmObject& start : farm.content->farm.decorations) {
    engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, start.code);
    engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
    const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
    // A code without an entry, icon, record or template is skipped, so one bad start entry does
    // not stop the rest.
    if (record == nullptr || !record->ItemPrefab) continue;
    const engine::Vec3 point = latticePoint(start.cell.row, start.cell.column);
    // Only x and y come from the tile; the depth is the dispatcher's constant for placed objects.
    engine::instantiate(record->ItemPrefab, *farm.itemlistobj, {point.x, point.y, rayCamera::kPlacedDepth});
  }
}

}  // namespace

void assignFieldTemplates(FarmScene& farm) {
  for (const catalog::ItemKind& kind : farm.content->items.kinds) {
    engine::GameObject* entry = catalogueEntryOf(*farm.itemdatalist, kind.code);
    engine::GameObject* icon = entry != nullptr ? catalogueIconOf(*entry) : nullptr;
    auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
    if (record == nullptr) continue;
    // The record changes only when a template was really made, so a kind that yields none keeps
    // what its record held before.
    if (engine::PrefabPtr prefab = makePlaceablePrefab(kind, icon)) record->ItemPrefab = prefab;
  }
}

void buildEditMode(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  // This relies on templates already being on the records; without them each decoration would be
  // passed over silently.
  layStartingDecorations(farm);
  engine::GameObject& cameraObject = farm.camera->gameObject();
  auto* dispatcher = cameraObject.getComponent<rayCamera>();

  engine::GameObject& dragObject = scene.createObject("drag");
  dragObject.addComponent<drag>();
  // The storage box and egg steps read this pointer later, so it has to be set here even though
  // edit mode gets its own copy.
  farm.cameraDrag = &dragObject;

  // The body may be missing, in which case edit mode is still built but with a null house.
  engine::GameObject* houseBody = farm.saveKeeper != nullptr ? farm.saveKeeper->housebody : nullptr;
  if (houseBody != nullptr) {
    makeHouseHoldable(*houseBody);
    // A building that answers taps also needs the drag object, which did not exist yet when the
    // house step ran.
    if (auto* tap = houseBody->getComponent<building>()) tap->drag = &dragObject;
  }

  engine::GameObject& holder = scene.createObject("objectDrag");
  auto& editMode = holder.addComponent<objectDrag>();
  editMode.invenDir = farm.inventoryButton;
  editMode.drag = &dragObject;
  editMode.slotUI = farm.quickBar;
  editMode.slotSelect = farm.quickFrame;
  editMode.rayCamera = dispatcher;
  editMode.house = houseBody;
  editMode.level = buildLevelOutlines(*farm.field);
  editMode.fieldData = farm.fieldGrid;
  editMode.cam = farm.camera;
  editMode.ducklist = farm.chickobjlist;
  // Each of the four sounds is its own component, so normalAudio and audio2 stay separate although
  // both use "click".
  editMode.normalAudio = &holder.addComponent<engine::Sound>("click");
  editMode.audio1 = &holder.addComponent<engine::Sound>("page");
  editMode.audio2 = &holder.addComponent<engine::Sound>("click");
  editMode.audio3 = &holder.addComponent<engine::Sound>("farm");
  buildEditModePage(*farm.duckUIobj, *farm.pageCanvas, editMode);
  // Edit mode already points at the dispatcher; this is the link back, made once the edit mode
  // page has been built.
  if (dispatcher != nullptr) dispatcher->Drag = &editMode;
  farm.editMode = &editMode;
}

}  // namespace game

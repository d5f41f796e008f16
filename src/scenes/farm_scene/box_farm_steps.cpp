/*
 * Puts the storage box on the field at the cell the content names and connects it to parts of the
 * farm that already stand. Pointers are gathered from the FarmScene into one BoxLinks, the box is
 * built from them, and then box and save keeper are tied both ways.
 */
#include "scenes/farm_scene/box_farm_steps.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/view/camera.hpp"
#include "field/jsonfielddata.hpp"
#include "items/box/box.hpp"
#include "items/box/box_page.hpp"
#include "save/cycle/jsonsave.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {

void buildStorageBox(FarmScene& farm) {
  const catalog::LatticeCell& cell = farm.content->farm.buildings.storagebox;
  BoxLinks links;
  links.pageCanvas = farm.pageCanvas;
  links.inventoryPanel = farm.inventory;
  links.inventorySelect = farm.inventory != nullptr ? farm.inventory->findChild("select") : nullptr;
  links.inventoryClose = farm.inventory != nullptr ? farm.inventory->findChild("close") : nullptr;
  links.quickBar = farm.quickBar;
  links.cameraDrag = farm.cameraDrag;
  links.dispatcher = farm.camera != nullptr ? farm.camera->gameObject().getComponent<rayCamera>() : nullptr;
  links.farm = farm.state;
  const StorageBox built = buildStorageBox(*farm.field, latticePoint(cell.row, cell.column), links);
  jsonsave* keeper = farm.saveKeeper;
  keeper->boxobjlist = built.body;
  // The callback copies the keeper pointer, so it outlasts this step but must not outlive the
  // keeper.
  built.storage->save = [keeper] { keeper->Save(); };
}

}  // namespace game

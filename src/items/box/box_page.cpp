/*
 * Builds the storage box in two halves, the body on the field and the page on the canvas, and
 * links them. buildStorageBox runs buildBody first because buildPage writes into the box component
 * made there; within the page the manager exists before the places and controls, which keep its
 * pointer. The pointers gather in one StorageBox handed from step to step, and the last step gives
 * the box its page and manager and the inventory slots their manager.
 */
#include "items/box/box_page.hpp"

#include <string>

#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "field/drag_collision.hpp"
#include "field/draw_order.hpp"
#include "field/duck_fence_posts.hpp"
#include "items/box/box.hpp"
#include "items/box/boxmanager.hpp"
#include "items/box/boxslot.hpp"
#include "items/inventory_page.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPictureButton;
using pageparts::addText;

// Field: the picture stands on the base point like a one-tile decoration, a little larger.
constexpr engine::Vec2 kPictureSize{1.5f, 1.5f};
constexpr engine::Vec2 kPicturePivot{0.52f, 0.11f};
constexpr float kFootprintRadius = 0.45f;

// Page (canvas units): the window stands left of the inventory panel.
constexpr engine::Vec2 kWindowSize{1120, 1000};
constexpr engine::Vec2 kWindowCentre{-620, 40};
constexpr float kPitch = 176;
// Columns times rows has to equal boxmanager::kPlacesPerPage, here 6 × 4 = 24; otherwise a page
// would leave gaps or run past the list's area.
constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr engine::Vec2 kPlacesSize{kPitch * kColumns, kPitch * kRows};
constexpr engine::Vec2 kPlacesCentre{0, 20};
constexpr float kControlsHeight = -425;
constexpr float kCountFont = 30;

// Centres the grid on the middle of the list and starts each page again at the top left, so places
// 7, 31 and 55 share one spot. For 31: 31 % 24 = 7, row 1, column 1, x = -440 + 176 = -264, y =
// 264 - 176 = 88.
engine::Vec2 placePosition(int index) {
  const int onPage = index % boxmanager::kPlacesPerPage;
  const int row = onPage / kColumns;
  const int column = onPage % kColumns;
  return {-kPitch * (kColumns - 1) / 2.0f + kPitch * static_cast<float>(column),
          kPitch * (kRows - 1) / 2.0f - kPitch * static_cast<float>(row)};
}

// A frame laid exactly over a slot list with its marker as child 0, hidden until a tap.
engine::GameObject& addMarkerFrame(engine::GameObject& parent, const char* name, engine::Vec2 size,
                                   engine::Vec2 at) {
  engine::GameObject& frame = engine::createWidget(parent, name, size, at);
  engine::GameObject& marker = engine::createWidget(frame, "marker", kSlotSize, {0, 0});
  // The marker is no raycast target, so taps go on to the slot beneath it.
  marker.addComponent<engine::Image>("ui/slot_selected").raycastTarget = false;
  frame.setActive(false);
  return frame;
}

void buildBody(StorageBox& built, engine::GameObject& fieldRoot, engine::Vec3 base, FarmState* farm) {
  engine::Scene& scene = fieldRoot.scene();
  engine::GameObject& body = scene.createObject("storagebox", &fieldRoot);
  body.setTag("box");
  body.setPosition(base);
  // Must be created before the picture, because box::layernum looks for the sprite at child 1.
  scene.createObject("base", &body);
  engine::GameObject& picture = scene.createObject("picture", &body);
  auto& sprite = picture.addComponent<engine::SpriteRenderer>("world/storagebox", kPictureSize);
  sprite.pivot = kPicturePivot;
  sprite.sortingOrder = drawOrderFromHeight(base.y);
  // Taps find the box where it is drawn; only the round footprint meets other footprints.
  const float bottom = -kPictureSize.y * kPicturePivot.y;
  // The pivot splits the 1.5 high picture into 0.165 below the base point and 1.335 above it;
  // cutting 15 percent of the height off the top leaves 1.11. The capsule is thus 1.05 wide, 1.275
  // high and centred 0.4725 above the base.
  const float top = kPictureSize.y * (1 - kPicturePivot.y) - kPictureSize.y * 0.15f;
  auto& pick = engine::Collider::addCapsule(body, {kPictureSize.x * 0.7f, top - bottom}, {0, (top + bottom) / 2});
  pick.setQueryOnly(true);
  auto& footprint = engine::Collider::addCircle(body, kFootprintRadius);
  footprint.setTrigger(true);
  body.addComponent<dragcollision>().footprint = &footprint;
  keepDucksOut(body);
  built.body = &body;
  built.storage = &body.addComponent<box>();
  built.storage->farm = farm;
  built.storage->clickAudio = &body.addComponent<engine::Sound>("click");
}

void buildPlaces(StorageBox& built) {
  built.places = &engine::createWidget(*built.window, "boxobject", kPlacesSize, kPlacesCentre);
  // The index i serves three ways: as the child position by which box and boxmanager look places
  // up, as the choicenum a tap reports, and as the spot in the grid. All three must stay in step.
  for (int i = 0; i < box::kPlaces; ++i) {
    engine::Button& button =
        addPictureButton(*built.places, "boxslot" + std::to_string(i), "ui/slot", kSlotSize, placePosition(i));
    engine::GameObject& face = button.gameObject();
    engine::Text& count = addText(face, "Texttmp", "x0", kCountFont, kCountSize, {0, kCountLift});
    boxslot& place = face.addComponent<boxslot>();
    place.boxmanager = built.manager;
    place.Texttmp = &count.gameObject();
    place.itemnumtext = &count;
    place.choicenum = i;
    // The handler holds a reference to the place, so the place must live as long as the button;
    // both sit on the same object.
    button.addAction([&place] { place.OnClick(); });
    built.slots[static_cast<std::size_t>(i)] = &place;
  }
}

void buildControls(StorageBox& built) {
  boxmanager* manager = built.manager;
  addText(*built.window, "title", "보관함", 60, {600, 90}, {0, kWindowSize.y / 2 - 70});
  engine::Button& close = addPictureButton(*built.window, "boxClose", "ui/close", {128, 128},
                                           {kWindowSize.x / 2 - 70, kWindowSize.y / 2 - 70});
  // The press only schedules clickX, so the page stays open until the delay of 0.1 has run out.
  close.addAction([manager] { manager->invokeClickX(); });
  engine::Button& previous = addButton(*built.window, "boxPrevious", "이전", {260, 110}, {-320, kControlsHeight});
  previous.addAction([manager] { manager->previousPage(); });
  engine::Button& next = addButton(*built.window, "boxNext", "다음", {260, 110}, {320, kControlsHeight});
  next.addAction([manager] { manager->nextPage(); });
  manager->pageText = &addText(*built.window, "boxPageNumber", "1/3", 52, {240, 90}, {0, kControlsHeight});
  built.close = &close.gameObject();
  built.next = &next.gameObject();
  built.previous = &previous.gameObject();
}

void buildPage(StorageBox& built, const BoxLinks& links) {
  built.page = &pageparts::addCover(*links.pageCanvas, "boxPage");
  built.window = &engine::createWidget(*built.page, "Box", kWindowSize, kWindowCentre);
  built.window->addComponent<engine::Image>("ui/panel");
  boxmanager& manager = built.page->addComponent<boxmanager>();
  built.manager = &manager;
  buildPlaces(built);
  buildControls(built);
  manager.boxselect = &addMarkerFrame(*built.window, "boxselect", kPlacesSize, kPlacesCentre);
  if (links.inventoryPanel != nullptr) {
    // Over the inventory slots, which lie at the panel's own positions.
    manager.invenselect =
        &addMarkerFrame(*links.inventoryPanel, "boxInvenSelect", links.inventoryPanel->rect().sizeDelta, {0, 0});
    // Read while the panel stands in its normal spot: the manager gets this position to restore on
    // closing, and the box gets one 20 units lower for while the page is open, so y = 60 gives 40.
    const engine::Vec3 at = links.inventoryPanel->localPosition();
    manager.invenpos = at;
    built.storage->invenpos = {at.x, at.y - 20, at.z};
  }
  manager.invenparent = links.inventoryPanel;
  manager.boxparent = built.places;
  manager.slotparent = links.quickBar;
  // A starting value; boxdef sets it again each time the page opens.
  manager.choosebox = built.storage;
  manager.realinvenselect = links.inventorySelect;
  manager.invenX = links.inventoryClose;
  manager.drag = links.cameraDrag;
  manager.XAudio = &built.page->addComponent<engine::Sound>("close");
  manager.rayCamera = links.dispatcher;
  manager.farm = links.farm;
  // Needs boxparent and pageText to be set, as showPage skips whichever is null; afterwards the
  // first 24 places are active and the label reads 1/3.
  manager.showPage(0);
  built.page->setActive(false);
}

}  // namespace

StorageBox buildStorageBox(engine::GameObject& fieldRoot, engine::Vec3 base, const BoxLinks& links) {
  StorageBox built;
  buildBody(built, fieldRoot, base, links.farm);
  buildPage(built, links);
  box& storage = *built.storage;
  storage.boxobject = built.places;
  storage.Box = built.page;
  storage.manager = built.manager;
  storage.inventory = links.inventoryPanel;
  storage.invenselect = links.inventorySelect;
  storage.invenX = links.inventoryClose;
  storage.drag = links.cameraDrag;
  if (links.inventoryPanel != nullptr) {
    for (engine::GameObject* child : links.inventoryPanel->children())
      if (auto* each = child->getComponent<slot>()) each->boxmanager = built.manager;
  }
  return built;
}

}  // namespace game

/*
 * Runs edit mode: picking up a field object by a tap, dragging it in steps, and putting it down,
 * turning it or returning it to the inventory. Touches are latched per frame and read in the fixed
 * step, where readFrame sends them to ray while raybool is set, or to dragmove and zoomInOutCamera
 * while dragbool is set. rayHit switches from picking to holding and letGo switches back, and the
 * two must stay mirror images. While an object is held, judgeField and its dragcollision decide
 * whether it may be put down.
 */
#include "touch/edit/object_drag.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "ducks/duck.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/collision/physics_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/camera.hpp"
#include "field/building.hpp"
#include "field/drag_collision.hpp"
#include "farming/appletree.hpp"
#include "field/draw_order.hpp"
#include "field/jsonfielddata.hpp"
#include "field/placed_items.hpp"
#include "items/inven_director.hpp"
#include "items/item.hpp"
#include "items/item_category.hpp"
#include "touch/field_picker.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

// The ground tag "bottom" is left out on purpose: tapAt handles a ground tile separately, as a
// place to put the chosen item.
constexpr std::array<std::string_view, 8> kPickable = {"building", "item", "bigitem", "tree",
                                                       "road",     "box",  "duck",    "shop"};
// Index of the notice among the children of dragUI, fixed by the order in which buildHoldControls
// creates them.
constexpr std::size_t kNoticeChild = 5;

bool isPickable(const engine::GameObject& object) {
  for (std::string_view tag : kPickable)
    if (object.compareTag(tag)) return true;
  return false;
}

bool lifted(const engine::Touch& touch) {
  return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

// Whether an orientation is the turned one: a y angle of 180°, however it was written.
bool isTurned(engine::Vec3 euler) {
  // fmod keeps the sign, so negative angles are moved up by a full circle: -180 becomes 180, and
  // 540 also gives 180. The one degree of tolerance absorbs rounding.
  float y = std::fmod(euler.y, 360.0f);
  if (y < 0) y += 360.0f;
  return std::abs(y - 180.0f) < 1.0f;
}

// A turn mirrors the picture; colliders follow only z rotations, so an uneven footprint (two
// tiles by one) is mirrored by hand to keep covering what the picture covers.
void mirrorColliders(engine::GameObject& object) {
  std::vector<engine::Collider*> colliders;
  object.getComponents(colliders);
  for (engine::Collider* collider : colliders) {
    // A collider centred on the object is left alone. Otherwise the offset and the points are both
    // negated, so an offset of 0.5 becomes -0.5 and a second turn brings it back.
    if (std::abs(collider->offset.x) < 0.05f) continue;
    collider->offset.x = -collider->offset.x;
    for (engine::Vec2& point : collider->points) point.x = -point.x;
    collider->refresh();
  }
}

}  // namespace

void objectDrag::start() {
  // A camera that is already assigned is kept; the scene's main camera is only the fallback.
  if (cam == nullptr) cam = scene().mainCamera();
}

// ---- entering and leaving -------------------------------------------------------------------

void objectDrag::rayClick() {
  raybool = true;
  enterEditMode(false);
}

// The tutorial's entry leaves `raybool` as it was.
void objectDrag::tutorialRayClick() { enterEditMode(true); }

// Shared by both entries. It does not touch raybool, so after the tutorial's entry taps pick
// things up only if raybool was already set.
void objectDrag::enterEditMode(bool tutorial) {
  if (normalAudio != nullptr) normalAudio->play();
  duckmovedef(true);
  editing_ = true;
  setShown(duckui, false);
  setShown(endbutton, true);
  setShown(editBanner, true);
  if (invenDir != nullptr) invenDir->dragbool = true;
  if (rayCamera != nullptr) rayCamera->setGate(InventoryChoice::kEditMode);
  showOutline(true, tutorial);
  // Touches latched before this moment are dropped, so that they are not read as taps on the
  // field. The clock restarts too, or the first frame's dt would include the time spent outside
  // edit mode.
  latch_.clear();
  lastLatchTime_ = game().time();
}

// Leaving is delayed by kEndDelay, and an object can still be picked up in between; endclick
// checks for that.
void objectDrag::invokeEndClick() { engine::invoke(*this, kEndDelay, &objectDrag::endclick); }

void objectDrag::endclick() {
  // The end button is hidden while something is held; a late call must not drop it anywhere.
  if (holding()) return;
  dragbool = false;
  raybool = false;
  editing_ = false;
  if (rayCamera != nullptr) rayCamera->setGate(InventoryChoice::kFieldOpen);
  setShown(duckui, true);
  if (invenDir != nullptr) invenDir->dragbool = false;
  setShown(endbutton, false);
  setShown(editBanner, false);
  setShown(drag, true);
  // Uses the choice remembered on entry, so that after the tutorial's entry it is the first
  // outline that gets hidden.
  showOutline(false, outlineFirstOnly_);
  duckmovedef(false);
  latch_.clear();
}

// Sets touchOX on the ducks in the list: true on entering edit mode, false on leaving.
void objectDrag::duckmovedef(bool tf) {
  if (ducklist == nullptr) return;
  // The list holds eggs too; only ducks wander.
  for (engine::GameObject* member : ducklist->children()) {
    if (!member->compareTag("duck")) continue;
    if (auto* walker = member->getComponent<duck>()) walker->touchOX = tf;
  }
}

void objectDrag::showOutline(bool shown, bool firstLevelOnly) {
  if (shown) outlineFirstOnly_ = firstLevelOnly;
  // Levels 1 to 4 map to entries 0 to 3, so level 2 shows level[1]. Other values fall back to the
  // last entry, and without field data the level counts as 1.
  std::size_t index = level.size() - 1;
  const int now = fieldData != nullptr ? fieldData->nowlevel : 1;
  if (firstLevelOnly) index = 0;
  else if (now >= 1 && now <= 4) index = static_cast<std::size_t>(now - 1);
  setShown(level[index], shown);
}

// ---- the touches of each frame, in the fixed step -------------------------------------------

void objectDrag::fixedUpdate() {
  engine::Game& loop = game();
  if (!editing_) return;
  const double now = loop.time();
  const float dt = static_cast<float>(now - lastLatchTime_);
  auto frames = latch_.takeForStep(loop.input(), loop.frameCount(), dt);
  // With nothing to read, lastLatchTime_ stays as it is, so the next dt still covers the time that
  // has passed.
  if (frames.empty()) return;
  lastLatchTime_ = now;
  for (const TouchFrame& frame : frames) readFrame(frame);
}

void objectDrag::update(float) {
  engine::Game& loop = game();
  if (editing_) {
    const double now = loop.time();
    const std::uint64_t before = loop.frameCount();
    // A rendered frame can pass without a fixed step, so its touches are offered to the latch
    // here; a short tap could otherwise begin and end unseen.
    latch_.keepIfUntaken(loop.input(), before, static_cast<float>(now - lastLatchTime_));
    lastLatchTime_ = now;
  }
  // Repeated each frame, because the object and the camera's zoom can both change while it is
  // held.
  if (holding()) placeHoldControls();
}

// The mode is looked up anew for each frame. When a tap picks something up, the later frames of
// the same batch already count as dragging. With neither flag set, touches are ignored.
void objectDrag::readFrame(const TouchFrame& frame) {
  if (raybool) {
    ray(frame);
  } else if (dragbool) {
    dragmove(frame);
    zoomInOutCamera(frame);
  }
}

void objectDrag::ray(const TouchFrame& frame) {
  // Only a single finger that is not on the UI counts. Frames with more fingers are skipped, and
  // their time is not added to touchTimer.
  if (frame.count != 1 || frame.ownedByUi[0]) return;
  const engine::Touch& touch = frame.touch[0];
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      touchTimer = 0;
      return;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      // Adds up how long the finger has been down: three frames of 0.02 s after Began give 0.06.
      // The sum is judged when the finger lifts.
      touchTimer += frame.dt;
      return;
    case engine::TouchPhase::Ended:
      // The same tap as on the field: short at any frame rate, and never part of a gesture that
      // had a second finger down.
      if (taptime::tooLong(touchTimer)) return;
      touchTimer = 0;
      if (frame.sequencePeak > 1) return;
      tapAt(touch.position);
      return;
    case engine::TouchPhase::Canceled:
      return;
  }
}

void objectDrag::tapAt(engine::Vec2 screen) {
  if (cam == nullptr) return;
  // The tap is turned into a world position first, since field objects are looked up in world
  // coordinates.
  mousepos = cam->screenToWorld(screen);
  engine::log(fmt::format("({:.2f}, {:.2f}, {:.2f})", mousepos.x, mousepos.y, mousepos.z));
  engine::GameObject* hit = pickFieldObject(scene(), {mousepos.x, mousepos.y});
  if (hit == nullptr) return;
  if (isPickable(*hit)) {
    if (normalAudio != nullptr) normalAudio->play();
    rayHit(*hit);
  } else if (hit->compareTag("bottom")) {
    if (normalAudio != nullptr) normalAudio->play();
    placeChosen(*hit);
  }
}

void objectDrag::placeChosen(engine::GameObject& tile) {
  if (rayCamera == nullptr) return;
  // The new object takes the tile's position, not the finger's, so it starts out aligned with the
  // tile.
  const engine::Vec3 at = tile.position();
  engine::GameObject* placed = nullptr;
  // The category of the chosen item decides which rayCamera call creates the object. Other
  // categories place nothing, and a null result leaves picking mode as it was.
  switch (rayCamera->Playeritem) {
    case itemcategory::kSmallItem: placed = rayCamera->itemdef(at); break;
    case itemcategory::kRoad: placed = rayCamera->roaditemdef(at); break;
    case itemcategory::kFruitTree: placed = rayCamera->treedef(at); break;
    case itemcategory::kBigItem: placed = rayCamera->bigitemdef(at); break;
    default: return;
  }
  // The new object is held at once, so it goes through the footprint check like any other and
  // never lands on top of something.
  if (placed != nullptr) rayHit(*placed);
}

// ---- holding ----------------------------------------------------------------------------------

void objectDrag::rayHit(engine::GameObject& hit) {
  // Switches from picking to holding. obj has to be set first, because placeHoldControls and
  // judgeField below work on it.
  obj.reset(&hit);
  // Travel left over from an earlier drag would otherwise make the new object step too soon.
  horizon = 0;
  vertical = 0;
  setShown(dragUI, true);
  // The notice may still be showing from an earlier refusal, so it is hidden for the new hold.
  if (dragUI != nullptr) setShown(dragUI->child(kNoticeChild), false);
  placeHoldControls();
  setShown(slotUI, false);
  // The selection frame comes back as it was: shown only while a quick slot is chosen.
  if (!dragbool) selectionShown_ = slotSelect != nullptr && slotSelect->activeSelf();
  setShown(slotSelect, false);
  setShown(drag, false);
  dragbool = true;
  raybool = false;
  setShown(endbutton, false);
  // From here on only the footprint collider of the held object stays active, which is the one the
  // placement check needs.
  setPickCollidersEnabled(hit, false);
  if (auto* footprint = hit.getComponent<dragcollision>()) footprint->setMoving(true);
  // Judges the starting spot at once, so the object can be refused before it has been moved.
  judgeField();
}

void objectDrag::setPickCollidersEnabled(engine::GameObject& held, bool on) {
  const auto* footprint = held.getComponent<dragcollision>();
  // An object without a footprint keeps its colliders as they are, both on pick-up and on release.
  if (footprint == nullptr || footprint->footprint == nullptr) return;
  std::vector<engine::Collider*> colliders;
  held.getComponents(colliders);
  for (engine::Collider* collider : colliders)
    if (collider != footprint->footprint) collider->setEnabled(on);
}

bool objectDrag::heldSpotFree() const {
  const engine::GameObject* held = obj.get();
  if (held == nullptr) return false;
  const auto* footprint = held->getComponent<dragcollision>();
  // An object without a dragcollision has nothing to check and may be put down anywhere; with
  // nothing held, the answer is no.
  return footprint == nullptr || footprint->posbool;
}

void objectDrag::judgeField() {
  engine::GameObject* held = obj.get();
  auto* footprint = held != nullptr ? held->getComponent<dragcollision>() : nullptr;
  if (footprint == nullptr) return;
  // Off the ground tiles is off the island: nowhere to put anything down.
  bool onGround = false;
  const engine::Vec3 at = held->position();
  // Looks at every collider under the object's position, since others can overlap the tile there,
  // including the object's own footprint. One "bottom" among them is enough.
  for (const engine::ColliderHit& under : scene().physics().overlapPointAll({at.x, at.y}))
    if (under.gameObject->compareTag("bottom")) onGround = true;
  footprint->setOffField(!onGround);
}

void objectDrag::checkClick() {
  engine::GameObject* held = obj.get();
  if (!dragbool || held == nullptr) return;
  if (!heldSpotFree()) return;  // stays held and red
  if (audio3 != nullptr) audio3->play();
  letGo();
}

// Undoes what rayHit set up and returns to picking. obj still points to the object afterwards,
// which is why the button handlers test dragbool as well.
void objectDrag::letGo() {
  setShown(drag, true);
  setShown(slotUI, true);
  dragbool = false;
  raybool = true;
  setShown(dragUI, false);
  setShown(endbutton, true);
  // Restores the selection frame to the state rayHit remembered, instead of showing it regardless.
  setShown(slotSelect, selectionShown_);
  if (engine::GameObject* held = obj.get()) {
    if (auto* footprint = held->getComponent<dragcollision>()) footprint->setMoving(false);
    setPickCollidersEnabled(*held, true);
  }
  touchTimer = 0;
}

void objectDrag::ratationClick() {
  engine::GameObject* held = obj.get();
  if (!dragbool || held == nullptr) return;
  if (held->compareTag("tree") || held->compareTag("duck")) return;
  if (audio2 != nullptr) audio2->play();
  // Toggles between no rotation and `rotation`. The colliders are mirrored on each press, so a
  // second press restores them. The position does not change, so the ground check from the last
  // step still holds.
  held->setLocalEulerAngles(isTurned(held->localEulerAngles()) ? engine::Vec3{} : rotation);
  mirrorColliders(*held);
}

void objectDrag::inventoryClick() {
  engine::GameObject* held = obj.get();
  if (!dragbool || held == nullptr || rayCamera == nullptr) return;
  const bool small = held->compareTag("item");
  if (!small && !held->compareTag("bigitem") && !held->compareTag("tree") &&
      !held->compareTag("road"))
    return;  // buildings, the box and ducks stay on the field
  const auto* source = held->getComponent<ReturnsToInventory>();
  engine::GameObject* icon = source != nullptr ? source->inventoryIcon() : nullptr;
  const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
  // The item's code and category come from its inventory icon; without an icon or its item record
  // nothing can be returned, and the object stays held.
  if (record == nullptr) return;
  if (audio1 != nullptr) audio1->play();
  // Has to come before Additem, whose arguments Code and Slot_playeritem are read back from
  // rayCamera.
  rayCamera->rememberIncoming(record->itemcode, record->Playeritem, icon);
  // A result of 0 means the item was not taken. A small item then brings up the full-inventory
  // page, the other kinds the notice among the hold controls.
  if (rayCamera->Additem(rayCamera->Code, icon, rayCamera->Slot_playeritem) == 0) {
    // It stays held; say why.
    if (small) setShown(invenFull, true);
    else if (dragUI != nullptr) setShown(dragUI->child(kNoticeChild), true);
    return;
  }
  // letGo comes before the destruction because it still works on the held object through obj.
  // Clearing obj last leaves no handle to the destroyed object.
  letGo();
  scene().destroy(*held);
  obj.reset();
}

// ---- dragging ---------------------------------------------------------------------------------

void objectDrag::dragmove(const TouchFrame& frame) {
  // A first finger that belongs to the UI is ignored, so pressing a hold control does not drag the
  // object.
  if (frame.count < 1 || frame.ownedByUi[0]) return;
  const engine::Touch& pointer = frame.touch[0];
  if (pointer.phase == engine::TouchPhase::Began) {
    startpos = pointer.position;
    return;
  }
  // The frame of the lift adds no travel. What has been gathered so far is kept, and counts
  // towards the next drag unless a step or a new pick-up clears it.
  if (lifted(pointer)) return;
  horizon += pointer.position.x - startpos.x;
  vertical += pointer.position.y - startpos.y;
  const float c = static_cast<float>(x);
  // Each step needs enough travel on both axes, as the four directions are diagonal. If the limits
  // were 40 and 20, travel of (50, 10) would wait while (50, 25) would step up. At most one step
  // is taken per frame.
  if (horizon >= kUp.x * c && vertical >= kUp.y * c) stepBy(up);
  else if (horizon <= kDown.x * c && vertical <= kDown.y * c) stepBy(down);
  else if (horizon >= kRight.x * c && vertical <= kRight.y * c) stepBy(right);
  else if (horizon <= kLeft.x * c && vertical >= kLeft.y * c) stepBy(left);
  // Moves the reference point along, so the next frame adds only its own movement and not the
  // whole path again.
  startpos = pointer.position;
}

void objectDrag::stepBy(engine::Vec3 v) {
  engine::GameObject* held = obj.get();
  if (held == nullptr) return;
  const engine::Vec3 at = held->position();
  // Moves by one fixed step and puts the object at kHeldDepth, whatever depth it had before.
  held->setPosition({at.x + v.x, at.y + v.y, kHeldDepth});
  if (held->compareTag("duck")) {
    // The duck rests where it was put, and walks on from there.
    if (auto* walker = held->getComponent<duck>())
      walker->Moveposition2 = walker->Moveposition2 + engine::Vec3{v.x, v.y, 0};
  }
  // Drawing order depends on height, so it is worked out again after each move. Clearing the
  // travel drops any excess beyond the limit, and the new spot is judged last, from the new
  // position.
  layernum();
  horizon = 0;
  vertical = 0;
  judgeField();
}

void objectDrag::layernum() {
  engine::GameObject* held = obj.get();
  // Roads keep their drawing order, and ducks work out their own.
  if (held == nullptr || held->compareTag("road")) return;
  if (held->compareTag("duck")) {
    if (auto* walker = held->getComponent<duck>()) walker->layernum(held->position());
    return;
  }
  // The height that decides the order is the object's own, unless a building, shop or big item has
  // a sorting point; then that point's height is used.
  float height = held->position().y;
  if (held->compareTag("building") || held->compareTag("shop")) {
    if (const auto* body = held->getComponent<building>(); body != nullptr && body->sorting != nullptr)
      height = body->sorting->position().y;
  } else if (held->compareTag("bigitem")) {
    if (auto* big = held->getComponent<bigitem>(); big != nullptr && big->sorting != nullptr)
      height = big->sorting->position().y;
  }
  const int order = drawOrderFromHeight(height);
  // The order is stored in the item's own component as well as in the sprites, so that the two
  // agree.
  if (auto* big = held->getComponent<bigitem>()) big->layernumber = order;
  if (auto* small = held->getComponent<itemminiprefab>()) small->layernumber = order;
  if (auto* tree = held->getComponent<appletree>()) tree->layernumber = order;
  if (auto* own = held->getComponent<engine::SpriteRenderer>()) own->sortingOrder = order;
  const auto& children = held->children();
  // Starts at 1: the first child keeps its own sorting order.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (auto* sprite = children[i]->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void objectDrag::zoomInOutCamera(const TouchFrame& frame) {
  if (frame.count != 2) return;
  const engine::Touch& a = frame.touch[0];
  const engine::Touch& b = frame.touch[1];
  // Two resting fingers change nothing; at least one has to have moved.
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  engine::Camera* main = scene().mainCamera();
  if (main == nullptr) return;
  // The step length is the fixed one because touch frames are read in the fixed step, not once per
  // rendered frame.
  main->orthographicSize = pinch.step(a.position, b.position, main->orthographicSize,
                                      engine::kFixedStep);
}

// ---- buildings back home ----------------------------------------------------------------------

void objectDrag::invokeReturnBuilding() {
  engine::invoke(*this, kEndDelay, &objectDrag::returnBuilding);
}

// Puts the house, the windmill and the shop back at their fixed places with their fixed drawing
// orders. Bodies that are not assigned are skipped.
void objectDrag::returnBuilding() {
  struct Home {
    engine::GameObject* body;
    engine::Vec3 at;
    int order;
  };
  const std::array<Home, 3> homes{{{house, kHouseHome, draworder::kHouseHome},
                                   {windmill, kWindmillHome, draworder::kWindmillHome},
                                   {shop, kShopHome, draworder::kShopHome}}};
  for (const Home& home : homes) {
    if (home.body == nullptr) continue;
    home.body->setPosition(home.at);
    const auto& children = home.body->children();
    for (std::size_t i = 1; i < children.size(); ++i)
      if (auto* sprite = children[i]->getComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = home.order;
    // Moving the held building changes the ground beneath it, so its spot is judged again.
    if (obj.get() == home.body) judgeField();
  }
}

// ---- the hold controls follow the object ------------------------------------------------------

void objectDrag::placeHoldControls() {
  engine::GameObject* held = obj.get();
  if (dragUI == nullptr || held == nullptr || cam == nullptr) return;
  const engine::Vec3 at = held->position();
  // Under the object, where the banner and the counters never cover them, and on the screen:
  // put down in the middle, turn on the right, back into the inventory on the left, the hint
  // under them. A big picture that reaches below its base point pushes them further down.
  float below = at.y - kControlsDrop;
  if (const engine::GameObject* picture = held->child(1)) {
    if (const auto* sprite = picture->getComponent<engine::SpriteRenderer>()) {
      // Finds the picture's lower edge from its pivot. At y 2, with a height of 4, a scale of 1
      // and a pivot of 0.5, the edge lies at 2 - 4 * 1 * 0.5 = 0. The lower of this edge, less a
      // margin, and the default drop is used.
      const float bottom = picture->position().y - sprite->size.y * picture->lossyScale().y * sprite->pivot.y;
      below = std::min(below, bottom - kControlsDrop * 0.4f);
    }
  }
  const engine::Vec2 anchor =
      scene().ui().screenToCanvas(cam->worldToScreen({at.x, below, 0}));
  // The entries follow dragUI's children 1 to 4: put down, turn, hint, put away. Changing one
  // order means changing the other.
  const std::array<engine::Vec2, 4> offsets{{{0, 0}, {kControlsSpread, 0}, {0, -kHintBelow},
                                             {-kControlsSpread, 0}}};
  const float across = std::clamp(anchor.x, -kControlsRoom.x, kControlsRoom.x);
  // The lower limit is raised by kHintBelow because the hint hangs that far below the anchor and
  // has to stay in the allowed area too.
  const float upward = std::clamp(anchor.y, -kControlsRoom.y + kHintBelow, kControlsRoom.y - 200);
  for (std::size_t i = 1; i <= 4; ++i) {
    engine::GameObject* control = dragUI->child(i);
    if (control == nullptr) continue;
    const engine::Vec2 offset = offsets[i - 1];
    // Only x and y follow the object; the control's own depth is kept.
    control->setLocalPosition({across + offset.x, upward + offset.y, control->localPosition().z});
  }
}

// Accepts null, so callers need not check parts that were not assigned, and calls setActive only
// when the state really changes.
void objectDrag::setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace game

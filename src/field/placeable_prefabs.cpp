/*
 * Makes templates for placeable objects. makePlaceablePrefab chooses a builder by template kind
 * and stores the catalogue entry and icon in the template; the builder later reads them back to
 * add parts, colliders and a record component to a root object. The footprint helpers turn tile
 * counts into world offsets and corners, which the big item and road builders use for their
 * colliders.
 */
#include "field/placeable_prefabs.hpp"

#include <algorithm>
#include <string>

#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/drag_collision.hpp"
#include "field/draw_order.hpp"
#include "field/lattice_steps.hpp"
#include "field/placed_items.hpp"

namespace game {
namespace {

// The data a template carries for its builder. The kind is held by value, so it does not depend on
// the caller's reference, but the icon is a plain pointer that is passed on to every record built.
struct PlaceableData {
  catalog::ItemKind kind;
  engine::GameObject* icon = nullptr;
};

// Pictures are drawn square; one tile's object is a little taller than the tile is high.
constexpr float kSmallPictureSize = 1.25f;
constexpr float kBigPicturePerTile = 1.05f;
// Fractions of the picture's size: the object's position sits halfway across and a fifth of the
// way up. A picture of 1.25 therefore reaches 0.25 below that position and 1.0 above it.
constexpr engine::Vec2 kStandingPivot{0.5f, 0.2f};
// A road piece's picture is the tile's own diamond.
constexpr engine::Vec2 kRoadPictureSize{1.873f, 1.258f};

// Call order matters: the builders add the marker first and the picture second, because the
// records look the picture up as child 1 when they start.
engine::GameObject& addPart(engine::GameObject& root, const char* name, engine::Vec2 at) {
  engine::GameObject& part = root.scene().createObject(name, &root);
  part.setLocalPosition({at.x, at.y, 0});
  return part;
}

dragcollision& addFootprintState(engine::GameObject& root, engine::Collider& footprint) {
  auto& state = root.addComponent<dragcollision>();
  state.footprint = &footprint;
  return state;
}

// The capsule over a standing picture, for picking the object up where it is drawn. It only
// answers taps: it never overlaps anything, so only footprints meet each other.
void addPickCapsule(engine::GameObject& root, engine::Vec2 pictureAt, float pictureSize) {
  // The capsule is narrower than the picture and stops a tenth short of its top. For size 1.25 at
  // the origin it is 0.875 wide and runs from y -0.25 to 0.875.
  const float width = pictureSize * 0.7f;
  const float bottom = pictureAt.y - pictureSize * kStandingPivot.y;
  const float top = pictureAt.y + pictureSize * (1 - kStandingPivot.y) - pictureSize * 0.1f;
  auto& capsule = engine::Collider::addCapsule(root, {width, top - bottom},
                                               {pictureAt.x, (bottom + top) / 2});
  capsule.setQueryOnly(true);
}

void buildDecoration(engine::GameObject& root, const engine::Prefab& prefab) {
  const auto* data = prefab.data<PlaceableData>();
  // Without its data a template leaves the root bare, with no parts, colliders or record.
  if (data == nullptr) return;
  addPart(root, "base", {});
  engine::GameObject& picture = addPart(root, "picture", {});
  auto& sprite = picture.addComponent<engine::SpriteRenderer>(
      data->kind.picture, engine::Vec2{kSmallPictureSize, kSmallPictureSize});
  sprite.pivot = kStandingPivot;
  addPickCapsule(root, {}, kSmallPictureSize);
  auto& footprint = engine::Collider::addCircle(root, kSmallFootprintRadius);
  footprint.setTrigger(true);
  addFootprintState(root, footprint);
  auto& record = root.addComponent<itemminiprefab>();
  record.mini = data->icon;
  record.ItemName = data->kind.name;
  record.renderer = &sprite;
}

void buildBigItem(engine::GameObject& root, const engine::Prefab& prefab) {
  const auto* data = prefab.data<PlaceableData>();
  if (data == nullptr) return;
  const catalog::Footprint tiles = data->kind.footprint;
  // The root stands on one corner tile of the footprint, so the marker, picture and collider are
  // all shifted from it towards the middle.
  const engine::Vec2 middle = footprintCentreOffset(tiles);
  engine::GameObject& base = addPart(root, "sorting", middle);
  // The longer side decides the size: a 2 × 3 footprint gives 1.05 × 3 × 1.4 = 4.41.
  const float size = kBigPicturePerTile * static_cast<float>(std::max(tiles.width, tiles.height)) *
                     1.4f;
  // The picture stands on the footprint's front corner, so it covers its tiles.
  const float frontDrop = (static_cast<float>(tiles.width) * -kLatticeColumnStep.y +
                           static_cast<float>(tiles.height) * -kLatticeRowStep.y) / 2;
  // Both steps have negative y, so frontDrop comes out positive. For 2 × 2 tiles it is (1.21234 +
  // 1.30434) / 2, about 1.26, and the picture's pivot goes down 0.8 of that, about 1.01.
  const engine::Vec2 pictureAt{middle.x, middle.y - frontDrop * 0.8f};
  engine::GameObject& picture = addPart(root, "picture", pictureAt);
  auto& sprite = picture.addComponent<engine::SpriteRenderer>(data->kind.picture,
                                                              engine::Vec2{size, size});
  sprite.pivot = {0.5f, 0.1f};
  // addPickCapsule assumes a pivot height of 0.2 while this picture uses 0.1. Raising the point by
  // 0.1 × size makes up the difference and puts the capsule's bottom at the picture's bottom.
  addPickCapsule(root, {pictureAt.x, pictureAt.y + size * 0.1f}, size);
  auto& footprint = engine::Collider::addPolygon(root, footprintDiamond(tiles), middle);
  footprint.setTrigger(true);
  addFootprintState(root, footprint);
  auto& record = root.addComponent<bigitem>();
  record.Icon = data->icon;
  record.itemcode = data->kind.code;
  record.playeritem = data->kind.category;
  // bigitem::layernum reads this marker's height, so the draw order follows the middle of the
  // footprint and not the root's tile.
  record.sorting = &base;
  record.render = &sprite;
}

void buildRoad(engine::GameObject& root, const engine::Prefab& prefab) {
  const auto* data = prefab.data<PlaceableData>();
  if (data == nullptr) return;
  addPart(root, "base", {});
  engine::GameObject& picture = addPart(root, "picture", {});
  auto& sprite = picture.addComponent<engine::SpriteRenderer>(data->kind.picture, kRoadPictureSize);
  sprite.sortingOrder = draworder::kRoadPicture;
  // A road is picked up anywhere on its diamond; it never blocks, so one collider serves both.
  auto& footprint = engine::Collider::addPolygon(root, footprintDiamond({1, 1}));
  footprint.setTrigger(true);
  addFootprintState(root, footprint);
  auto& record = root.addComponent<road>();
  record.render = &sprite;
  record.mini = data->icon;
}

}  // namespace

// Sides below 1 count as 1. A single tile gives no offset, and 2 × 3 gives half a column step plus
// one row step.
engine::Vec2 footprintCentreOffset(catalog::Footprint footprint) {
  const float columns = static_cast<float>(std::max(footprint.width, 1) - 1) / 2;
  const float rows = static_cast<float>(std::max(footprint.height, 1) - 1) / 2;
  return pointOfLattice({columns, rows});
}

// The corners are relative to the middle, so a larger footprint needs footprintCentreOffset added.
// A 2 × 1 footprint reaches 0.9 columns and 0.45 rows each way instead of 1 and 0.5.
std::vector<engine::Vec2> footprintDiamond(catalog::Footprint footprint) {
  const float halfColumns = static_cast<float>(std::max(footprint.width, 1)) / 2 * kFootprintShrink;
  const float halfRows = static_cast<float>(std::max(footprint.height, 1)) / 2 * kFootprintShrink;
  return {pointOfLattice({-halfColumns, -halfRows}), pointOfLattice({halfColumns, -halfRows}),
          pointOfLattice({halfColumns, halfRows}), pointOfLattice({-halfColumns, halfRows})};
}

engine::PrefabPtr makePlaceablePrefab(const catalog::ItemKind& kind, engine::GameObject* icon) {
  using catalog::TemplateKind;
  engine::Prefab::Builder builder;
  switch (kind.templateKind) {
    case TemplateKind::Decoration: builder = buildDecoration; break;
    case TemplateKind::BigItem: builder = buildBigItem; break;
    case TemplateKind::Road: builder = buildRoad; break;
    default: return nullptr;
  }
  return engine::makePrefab("item" + std::to_string(kind.code), kind.tag, std::move(builder),
                            PlaceableData{kind, icon});
}

}  // namespace game

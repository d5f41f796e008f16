#include "farming/windmill.hpp"

#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/building.hpp"
#include "field/drag_collision.hpp"
#include "field/draw_order.hpp"
#include "field/duck_fence_posts.hpp"
#include "field/placeable_prefabs.hpp"
#include "field/lattice_steps.hpp"

namespace game {
namespace {

// The tower picture stands on its base; the sails turn about the hub, which the whole-mill
// picture puts 88 of its 512 units above the picture's middle. Their own picture has longer arms
// (230 against 150), so it is shown smaller to match.
constexpr float kTowerSize = 3.0f;
constexpr engine::Vec2 kTowerPivot{0.5f, 42.0f / 512.0f};
constexpr float kHubHeight = (0.5f - 42.0f / 512.0f) * kTowerSize + 88.0f / 512.0f * kTowerSize;
constexpr float kSailsSize = kTowerSize * 150.0f / 230.0f;
constexpr float kSailTurnSeconds = 9.0f;
constexpr float kSortingLift = 0.73f;

}  // namespace

WindmillBuilding buildWindmill(engine::GameObject& fieldRoot, engine::Vec3 base,
                               engine::GameObject& page) {
  engine::Scene& scene = fieldRoot.scene();
  engine::GameObject& body = scene.createObject("windmill", &fieldRoot);
  body.setTag("building");
  body.setPosition(base);
  // The marker its draw order is read at stands a little up the tower, where the mill's weight
  // sits on the picture: back at its home place that gives the order edit mode puts it back with.
  engine::GameObject& sorting = scene.createObject("sorting", &body);
  sorting.setLocalPosition({0, kSortingLift, 0});
  const int order = drawOrderFromHeight(base.y + kSortingLift);

  engine::GameObject& tower = scene.createObject("tower", &body);
  auto& towerSprite = tower.addComponent<engine::SpriteRenderer>("world/windmill_tower",
                                                                 engine::Vec2{kTowerSize, kTowerSize});
  towerSprite.pivot = kTowerPivot;
  towerSprite.sortingOrder = order;

  engine::GameObject& sails = scene.createObject("sails", &body);
  sails.setLocalPosition({0, kHubHeight, 0});
  sails.addComponent<engine::SpriteRenderer>("world/windmill_blades", engine::Vec2{kSailsSize, kSailsSize})
      .sortingOrder = order;
  engine::tweenRotation(sails, {0, 0, -360}, kSailTurnSeconds, engine::RotateMode::FullTurn)
      .setEase(engine::Ease::Linear)
      .setLoops(-1);

  // A tap anywhere on the tower finds the mill through a capsule over it; what stands in the way
  // of other things is only the footprint on its own tile.
  engine::Collider::addCapsule(body, {kTowerSize * 0.45f, kHubHeight + 0.5f}, {0, (kHubHeight + 0.5f) / 2});
  auto& footprint = engine::Collider::addPolygon(body, footprintDiamond({1, 1}));
  footprint.setTrigger(true);
  body.addComponent<dragcollision>().footprint = &footprint;
  keepDucksOut(body);

  auto& tap = body.addComponent<building>();
  tap.Building = &page;
  tap.sorting = &sorting;
  tap.buildingIMG = &tower;
  tap.clickAudio = &body.addComponent<engine::Sound>("click");
  return {&body, &sails, &tap};
}

}  // namespace game

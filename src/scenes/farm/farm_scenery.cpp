/*
 * Puts the island under the farm's field as one sprite, drawn from a picture if the content has it
 * and as a plain colour otherwise.
 */
#include "scenes/farm/farm_scenery.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/farm/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {
namespace {

// Drawn below everything the field's own draw orders use.
constexpr int kIslandOrder = -100;
constexpr engine::Vec2 kIslandSize{15, 9};
constexpr engine::Vec3 kIslandCentre{0, -0.3f, 0};

}  // namespace

void buildScenery(FarmScene& farm) {
  engine::GameObject& island = farm.scene->createObject("island", farm.field);
  island.setLocalPosition(kIslandCentre);
  auto& sprite = island.addComponent<engine::SpriteRenderer>();
  sprite.size = kIslandSize;
  sprite.sortingOrder = kIslandOrder;
  if (farm.content->hasPicture("world/island")) {
    sprite.picture = "world/island";
  } else {
    sprite.color = palette::grass;
  }
}

}  // namespace game

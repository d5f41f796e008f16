#include "scenes/farm_scene/farm_scenery.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "fx/bgmscript.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "scenes/scene_widgets.hpp"

namespace game {
namespace {

// Drawn below everything the field's own draw orders use.
constexpr int kIslandOrder = -1000;
// The first island's picture covers this rectangle, so that its grass lies under the 10 x 10
// lattice with grass, sand and sea around it; its outer colour is the camera's clear colour.
constexpr engine::Vec3 kIslandCentre{1.152f, -6.267f, 0};
constexpr engine::Vec2 kIslandSize{32.730f, 26.580f};
constexpr const char* kIslandPicture = "world/island1";

}  // namespace

void buildMusic(FarmScene& farm) { farm.scene->createObject("bgm").addComponent<bgmscript>(); }

void buildScenery(FarmScene& farm) {
  engine::GameObject& island = farm.scene->createObject("island", farm.field);
  island.setLocalPosition(kIslandCentre);
  auto& sprite = island.addComponent<engine::SpriteRenderer>();
  sprite.size = kIslandSize;
  sprite.sortingOrder = kIslandOrder;
  if (farm.content->hasPicture(kIslandPicture)) {
    sprite.picture = kIslandPicture;
  } else {
    sprite.color = palette::grass;
  }
  farm.island = &sprite;
}

}  // namespace game

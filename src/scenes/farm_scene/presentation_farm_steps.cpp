/*
 * Builds the drifting clouds over the field, and the version check with its two pages. The clouds
 * are sprites under one parent, each with its own drift between the sky's edges. The check and the
 * alert share one scene object and are joined to the pages once both are set up.
 */
#include "scenes/farm_scene/presentation_farm_steps.hpp"

#include "engine/audio/sound.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "fx/cloud.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "update/new_update_alert.hpp"
#include "update/update_check.hpp"
#include "update/update_pages.hpp"

namespace game {
namespace {

// Above every field object, so they pass over the island like real clouds.
constexpr int kCloudOrder = 900;
// The first island's picture is centred at 1.152 and 32.730 wide, so it runs from -15.213 to
// 17.517; these limits lie about 1.8 and 1.5 units outside it.
constexpr float kSkyLeft = -17.0f;   // the island picture's left edge and a little more
constexpr float kSkyRight = 19.0f;   // …and its right edge

struct CloudPlace {
  const char* picture;
  engine::Vec3 at;
  engine::Vec2 size;
};

constexpr CloudPlace kClouds[] = {
    {"world/cloud1", {-9.0f, 1.2f, 0}, {3.6f, 1.9f}},
    {"world/cloud2", {6.5f, 0.4f, 0}, {3.0f, 1.6f}},
    {"world/cloud3", {13.0f, -13.5f, 0}, {4.2f, 2.2f}},
};

}  // namespace

void buildClouds(FarmScene& farm) {
  engine::GameObject& sky = farm.scene->createObject("clouds", farm.field);
  for (const CloudPlace& place : kClouds) {
    // A cloud whose picture is not in the content is left out, with no plain shape in its place.
    if (!farm.content->hasPicture(place.picture)) continue;
    engine::GameObject& puff = farm.scene->createObject("cloud", &sky);
    puff.setPosition(place.at);
    auto& sprite = puff.addComponent<engine::SpriteRenderer>();
    sprite.picture = place.picture;
    sprite.size = place.size;
    sprite.sortingOrder = kCloudOrder;
    sprite.color.a = 0.9f;
    auto& drift = puff.addComponent<cloud>();
    drift.endposX = kSkyRight;
    // The start keeps the cloud's own height: cloud3 is placed at x 13 and gets a start of (-17,
    // -13.5, 0) and an end of x 19.
    drift.startpos = {kSkyLeft, place.at.y, place.at.z};
  }
}

void buildVersionCheck(FarmScene& farm) {
  const GameContent& content = *farm.content;
  const UpdatePages pages =
      buildUpdatePages(*farm.pageCanvas, {content.pages.updateQuestion, content.pages.updateNotice});
  engine::GameObject& holder = farm.scene->createObject("UpdateCheck");
  auto& check = holder.addComponent<UpdateCheck>();
  check.dataBase.rootUrl = content.cloudDatabaseUrl;
  auto& alert = holder.addComponent<NewUpdateAlert>();
  alert.Drag = farm.cameraDrag;
  alert.closeAudio = &holder.addComponent<engine::Sound>("close");
  // Comes last, when the check has its address and the alert its drag controller and sound.
  wireUpdatePages(pages, check, alert);
}

}  // namespace game

/*
 * Makes the prefab of an egg kind and the timer bubble that its copies refer to. makeEggPrefab
 * packs what a copy needs into an EggData, and buildEgg reads it back to put the picture, item
 * record, animation, countdown and collider on a new root. The scene links are shared through a
 * pointer and read during that build, so a copy gets the bubble and drag handler the links hold at
 * that moment.
 */
#include "eggs/egg_prefab.hpp"

#include <string>

#include "common/page_parts.hpp"
#include "eggs/duck_egg_ui.hpp"
#include "engine/anim/animator.hpp"
#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "items/item.hpp"

namespace game {
namespace {

// Holds its own copies of the code, delay and picture names, so the prefab does not depend on the
// catalogue entry staying alive. Only the links are shared.
struct EggData {
  std::int32_t code = 0;
  std::int32_t delay = 0;
  std::string waiting;
  std::string ready;
  std::shared_ptr<const EggSceneLinks> links;
};

engine::ClipKey pictureAt(float time, const std::string& picture) {
  engine::ClipKey key;
  key.time = time;
  key.picture = picture;
  return key;
}

// Rotates about z alone, in degrees, which keeps the flat picture facing the camera.
engine::ClipKey turnAt(float time, float degrees) {
  engine::ClipKey key;
  key.time = time;
  key.value = {0, 0, degrees};
  return key;
}

// Without its data the root is left bare: no item record, no countdown and no collider.
void buildEgg(engine::GameObject& root, const engine::Prefab& prefab) {
  const EggData* data = prefab.data<EggData>();
  if (data == nullptr) return;
  // The clips below find this child by the name "picture", so the two names have to change
  // together.
  engine::GameObject& look = root.scene().createObject("picture", &root);
  auto& sprite = look.addComponent<engine::SpriteRenderer>(data->waiting, kEggPictureSize);
  sprite.pivot = kEggPicturePivot;

  auto& record = root.addComponent<item>();
  record.itemcode = data->code;
  record.Playeritem = kEggCategory;

  // A waiting egg sits still; a ready one shows its cracked look and rocks to be tapped.
  auto& animator = root.addComponent<engine::Animator>();
  // Both clips set the picture and the rotation, so switching between them leaves nothing over
  // from the other.
  animator.addClip({"waiting", 1, true, {{"picture", engine::ClipProperty::Picture, {pictureAt(0, data->waiting)}},
                                         {"picture", engine::ClipProperty::LocalRotation, {turnAt(0, 0)}}}});
  // The egg tilts 9 degrees one way and then the other in the first 0.6 seconds, then rests until
  // 1.2. It starts and ends at 0 degrees, so a repeat begins without a jump.
  animator.addClip({"ready",
                    1.2f,
                    true,
                    {{"picture", engine::ClipProperty::Picture, {pictureAt(0, data->ready)}},
                     {"picture", engine::ClipProperty::LocalRotation,
                      {turnAt(0, 0), turnAt(0.15f, 9), turnAt(0.3f, 0), turnAt(0.45f, -9), turnAt(0.6f, 0),
                       turnAt(1.2f, 0)}}}});
  animator.setDefaultClip("waiting");
  // The values 0 and 1 are the ones DuckEggUI passes to changeMoveInt, when the egg wakes and when
  // it is ready.
  animator.whenInteger("moveint", 0, "waiting");
  animator.whenInteger("moveint", 1, "ready");

  auto& countdown = root.addComponent<DuckEggUI>();
  countdown.eggSpawnTimeData = data->delay;
  if (data->links != nullptr) {
    countdown.eggUI = data->links->eggUI;
    countdown.drag = data->links->drag;
  }
  // With radius 0.42 around a point 0.45 up, the circle reaches from 0.03 to 0.87 above the foot,
  // inside the picture's height.
  engine::Collider::addCircle(root, 0.42f, {0, 0.45f}).setTrigger(true);
}

}  // namespace

// The prefab starts with the waiting tag, the same one DuckEggUI sets on waking. `links` may be
// null; the copies then count down without a bubble.
engine::PrefabPtr makeEggPrefab(const catalog::EggKind& kind, std::shared_ptr<const EggSceneLinks> links) {
  EggData data{kind.code, kind.eggSpawnTimeData, kind.waitingPicture, kind.readyPicture, std::move(links)};
  return engine::makePrefab("egg" + std::to_string(kind.code), DuckEggUI::kWaitingTag, buildEgg, std::move(data));
}

// `drag` is not set on the bubble here. Click and update skip a null one, so the camera drag comes
// back on closing only once the caller has linked it.
engine::GameObject& buildEggBubble(engine::GameObject& canvas) {
  engine::GameObject& bubble = engine::createWidget(canvas, "eggUI", {330, 206});
  // The bubble's tail is its foot: it stands over the egg.
  bubble.rect().pivot = {0.5f, 0.0f};
  bubble.addComponent<engine::Image>("ui/bubble");
  auto& quit = bubble.addComponent<DuckEggUIQuit>();
  bubble.addComponent<engine::Button>().addAction([&quit] { quit.Click(); });
  pageparts::addText(bubble, "caption", "부화까지", 34, {280, 50}, {0, 48});
  quit.countdown = &pageparts::addText(bubble, "countdown", "0", 58, {200, 70}, {-16, 0});
  pageparts::addText(bubble, "unit", "초", 38, {60, 60}, {88, -2});
  bubble.setActive(false);
  return bubble;
}

}  // namespace game

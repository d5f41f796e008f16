/*
 * Builds a duck template from one catalog kind. makeDuckPrefab stores the kind as the prefab's
 * data; when the prefab is built, buildDuck adds the components, fills the record from that data
 * and hangs the picture parts under the root. The record and the walker then point at each other,
 * while the walker also points at the parts and the record at the sounds. Scene-wide objects come
 * in through linkDuck, which can also be run on a finished duck to replace them.
 */
#include "ducks/duck_prefab.hpp"

#include <fmt/format.h>

#include "ducks/duck.hpp"
#include "ducks/duck_clips.hpp"
#include "ducks/duck_condition.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/drag_collision.hpp"

namespace game {
namespace {

constexpr float kTapRadius = 0.42f;
constexpr engine::Vec2 kTapCentre{0, 0.45f};

engine::GameObject& picturePart(engine::GameObject& root, const char* name,
                                const std::string& picture) {
  engine::GameObject& part = root.scene().createObject(name, &root);
  auto& sprite = part.addComponent<engine::SpriteRenderer>(picture, kDuckPictureSize);
  sprite.pivot = kDuckPicturePivot;
  // Both marks are made with an empty picture, so their renderers start disabled and activating
  // the part alone does not show them.
  if (picture.empty()) sprite.setEnabled(false);
  return part;
}

void fillCondition(duckCondition& condition, const catalog::DuckKind& kind,
                   const DuckSceneLinks& links) {
  condition.duckname = kind.duckname;
  condition.duckGold_h = kind.duckGold_h;
  condition.duckLevel = kind.duckLevel;
  condition.duckprice = kind.duckprice;
  condition.duckcomposeprice = kind.duckcomposeprice;
  condition.maxexp = kind.maxexp;
  condition.nowexp = kind.nowexp;
  condition.duckeat = kind.duckeat;
  condition.feed = kind.feed;
  condition.fullfeed = kind.fullfeed;
  condition.duckcode = kind.duckcode;
  condition.topcolor = {kind.topcolor.r, kind.topcolor.g, kind.topcolor.b, kind.topcolor.a};
  condition.chickPicture = kind.chickPicture;
  condition.grownPicture = kind.grownPicture;
  linkDuck(condition, links);
  condition.duckproduct = false;  // a template never produces; copies switch it on
}

// All six sounds live on the root rather than on the picture parts, so switching one look off
// leaves its sounds alone.
void addGreetings(engine::GameObject& root, duckCondition& condition,
                  const catalog::DuckKind& kind) {
  condition.chickAudio1 = &root.addComponent<engine::Sound>(kind.chickSounds[0]);
  condition.chickAudio2 = &root.addComponent<engine::Sound>(kind.chickSounds[1]);
  condition.chickAudio3 = &root.addComponent<engine::Sound>(kind.chickSounds[2]);
  condition.duckAudio1 = &root.addComponent<engine::Sound>(kind.duckSounds[0]);
  condition.duckAudio2 = &root.addComponent<engine::Sound>(kind.duckSounds[1]);
  condition.duckAudio3 = &root.addComponent<engine::Sound>(kind.duckSounds[2]);
}

void buildDuck(engine::GameObject& root, const catalog::DuckKind& kind,
               const DuckSceneLinks& links) {
  // The record goes first so that on every fixed step a duck that ran out of food is locked
  // before its wandering looks at the lock.
  auto& condition = root.addComponent<duckCondition>();
  auto& walker = root.addComponent<duck>();
  auto& own = root.addComponent<engine::SpriteRenderer>();
  own.setEnabled(false);  // the parts carry the pictures; the root only keeps the draw order
  engine::Collider::addCircle(root, kTapRadius, kTapCentre).setTrigger(true);
  // Edit mode can pick a duck up; its one circle is also its footprint, its pictures start at
  // child 0.
  root.addComponent<dragcollision>().firstTinted = 0;
  fillCondition(condition, kind, links);
  addGreetings(root, condition, kind);

  // The order of these four calls gives the parts their child indices 0 to 3, which firstTinted
  // counts from; a new child must not be created ahead of them.
  engine::GameObject& chick = picturePart(root, "chick", kind.chickPicture);
  engine::GameObject& chickMark = picturePart(root, "chickMark", "");
  engine::GameObject& grown = picturePart(root, "grown", kind.grownPicture);
  engine::GameObject& grownMark = picturePart(root, "grownMark", "");
  addDuckClips(chick.addComponent<engine::Animator>(), kind.chickPicture);
  addDuckClips(grown.addComponent<engine::Animator>(), kind.grownPicture);

  // One look and its mark are active at a time: a level that ducklevel::grown accepts shows the
  // grown pair, any other level the chick pair.
  const bool startsAsChick = !ducklevel::grown(kind.duckLevel);
  chick.setActive(startsAsChick);
  chickMark.setActive(startsAsChick);
  grown.setActive(!startsAsChick);
  grownMark.setActive(!startsAsChick);

  walker.condition = &condition;
  walker.parts = {&chick, &chickMark, &grown, &grownMark};
  walker.chickani = &chick;
  walker.duckani = &grown;
  condition.walker = &walker;
  // fillCondition ran linkDuck before the record knew its walker, so the burst has to be handed
  // over here.
  walker.effect = links.growthBurst;
}

}  // namespace

// Overwrites every link, null ones included, so partly filled links clear the rest.
void linkDuck(duckCondition& duck, const DuckSceneLinks& links) {
  duck.duckUI = links.duckUI;
  duck.duckUIparent = links.duckUIparent;
  duck.color = links.color;
  duck.color2 = links.color2;
  duck.color3 = links.color3;
  duck.color4 = links.color4;
  duck.background = links.background;
  duck.ducksprite = links.ducksprite;
  duck.coinObj = links.coinObj;
  if (duck.walker != nullptr) duck.walker->effect = links.growthBurst;
}

// The builder shares ownership of the links and reads them on each run, so later changes to them
// reach new copies but not existing ducks. A null pointer gives a duck with no links. The name
// pads the code to two digits: 7 becomes duck07.
engine::PrefabPtr makeDuckPrefab(const catalog::DuckKind& kind,
                                 std::shared_ptr<const DuckSceneLinks> links) {
  return engine::makePrefab(
      fmt::format("duck{:02}", kind.duckcode), "duck",
      [links](engine::GameObject& root, const engine::Prefab& prefab) {
        if (const auto* data = prefab.data<catalog::DuckKind>())
          buildDuck(root, *data, links ? *links : DuckSceneLinks{});
      },
      kind);
}

}  // namespace game

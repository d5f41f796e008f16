/*
 * Builds a two-object effect: a root carrying the animator and a child, "burst", carrying the
 * picture. The looping "idle" clip keeps the child hidden, and firing the trigger plays "pop"
 * once. Because the clips switch only the child, the root that receives the trigger is never
 * hidden by them.
 */
#include "ducks/burst_effect.hpp"

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {
namespace {

constexpr float kBurstLength = 0.9f;

engine::ClipKey flagAt(float time, bool on) {
  engine::ClipKey key;
  key.time = time;
  key.flag = on;
  return key;
}

// Scale uses all three components; the opacity track below varies only x and leaves y and z at
// zero.
engine::ClipKey valueAt(float time, engine::Vec3 value) {
  engine::ClipKey key;
  key.time = time;
  key.value = value;
  return key;
}

}  // namespace

engine::GameObject& buildBurstEffect(engine::GameObject& parent, std::string name,
                                     std::string picture, engine::Vec2 size) {
  engine::GameObject& root = parent.scene().createObject(std::move(name), &parent);
  engine::GameObject& face = root.scene().createObject("burst", &root);
  auto& sprite = face.addComponent<engine::SpriteRenderer>(std::move(picture), size);
  sprite.sortingOrder = kBurstDrawOrder;
  face.setActive(false);

  auto& animator = root.addComponent<engine::Animator>();
  animator.addClip({"idle", 1, true, {{"burst", engine::ClipProperty::Active, {flagAt(0, false)}}}});
  // The picture swells from 0.2 to 1.15 by 0.35 s, then creeps to 1.3, staying opaque until 0.5 s.
  // The middle key times are absolute, so `kBurstLength` must stay above 0.5.
  animator.addClip({"pop",
                    kBurstLength,
                    false,
                    {{"burst", engine::ClipProperty::Active,
                      {flagAt(0, true), flagAt(kBurstLength, false)}},
                     {"burst", engine::ClipProperty::LocalScale,
                      {valueAt(0, {0.2f, 0.2f, 1}), valueAt(0.35f, {1.15f, 1.15f, 1}),
                       valueAt(kBurstLength, {1.3f, 1.3f, 1})}},
                     {"burst", engine::ClipProperty::Opacity,
                      {valueAt(0, {1, 0, 0}), valueAt(0.5f, {1, 0, 0}),
                       valueAt(kBurstLength, {0, 0, 0})}}}});
  animator.setDefaultClip("idle");
  animator.onTrigger("trigger", "pop");
  return root;
}

}  // namespace game

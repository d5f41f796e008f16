#pragma once
// The field template of an egg kind: what a unit of an egg item becomes when it is put down.
// It carries the kind's `item` record (so the save keeper and the dispatcher read its code),
// its countdown, a look for waiting and one for ready, and the collider a tap finds. Eggs refer
// to the shared timer bubble, read from the links when a copy is made.
#include <memory>

#include "catalog/egg_catalog.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
}

namespace game {

struct EggSceneLinks {
  engine::GameObject* eggUI = nullptr;  // the timer bubble
  engine::GameObject* drag = nullptr;   // the camera-drag handler
};

inline constexpr engine::Vec2 kEggPictureSize{0.95f, 1.1f};
inline constexpr engine::Vec2 kEggPicturePivot{0.5f, 0.1f};
inline constexpr int kEggCategory = 11;

engine::PrefabPtr makeEggPrefab(const catalog::EggKind& kind, std::shared_ptr<const EggSceneLinks> links);

// The timer bubble, hidden, on the screen's canvas; its links go to every egg.
engine::GameObject& buildEggBubble(engine::GameObject& canvas);

}  // namespace game

#pragma once
// The duck template of one kind: a tree with the duck's record, its wandering, its greetings and
// four picture parts (0 the chick, 1 the chick's mark, 2 the grown duck, 3 the grown duck's
// mark), each look with its own animator. Every duck refers to a few scene-wide objects (its
// panel, the house, the shared growth burst); they are read from the links when a copy is made,
// so the panel can be wired after the templates exist.
#include <memory>
#include <vector>

#include "engine/scene/prefab.hpp"
#include "catalog/duck_catalog.hpp"

namespace engine {
class GameObject;
}

namespace game {

class duckCondition;
class house;

struct DuckSceneLinks {
  engine::GameObject* duckUI = nullptr;
  engine::GameObject* duckUIparent = nullptr;
  engine::GameObject* color = nullptr;
  engine::GameObject* color2 = nullptr;
  engine::GameObject* color3 = nullptr;
  engine::GameObject* color4 = nullptr;
  engine::GameObject* background = nullptr;
  engine::GameObject* ducksprite = nullptr;
  house* coinObj = nullptr;
  engine::GameObject* growthBurst = nullptr;
};

// Picture size and the point of the picture that stands on the lattice point (its feet).
inline constexpr engine::Vec2 kDuckPictureSize{1.45f, 1.45f};
inline constexpr engine::Vec2 kDuckPicturePivot{0.5f, 0.1f};

// Points a duck (a copy, or a template) at the scene-wide objects in `links`. The one place a
// link is handed over: a new link is a field of DuckSceneLinks and a line here.
void linkDuck(duckCondition& duck, const DuckSceneLinks& links);

engine::PrefabPtr makeDuckPrefab(const catalog::DuckKind& kind,
                                 std::shared_ptr<const DuckSceneLinks> links);

}  // namespace game

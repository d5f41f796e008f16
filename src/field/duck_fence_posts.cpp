/*
 * Places four small circle colliders around the body's own origin, parented to it.
 */
#include "field/duck_fence_posts.hpp"

#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "field/lattice_steps.hpp"

namespace game {

void keepDucksOut(engine::GameObject& body) {
  constexpr float kPostDistance = 0.05f;
  constexpr float kPostRadius = 0.03f;
  const engine::Vec2 steps[] = {kLatticeColumnStep, kLatticeColumnStep * -1.0f, kLatticeRowStep,
                                kLatticeRowStep * -1.0f};
  for (const engine::Vec2 step : steps) {
    engine::GameObject& post = body.scene().createObject("duckRayPost", &body);
    post.setLayer(engine::layerIndex("duckRay"));
    // Dividing by the length gives both axes the same spacing whatever their step length: each
    // circle covers 0.02 to 0.08 from the origin.
    engine::Collider::addCircle(post, kPostRadius, step / step.length() * kPostDistance);
  }
}

}  // namespace game

#include "ducks/duck_copy.hpp"

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
#include "ducks/duck_levels.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

duckCondition* copyDuck(const engine::GameObject& templateDuck, engine::GameObject& collection,
                        engine::Vec3 at) {
  if (!templateDuck.prefab()) return nullptr;
  engine::GameObject& copy = engine::instantiate(templateDuck.prefab(), collection, at);
  auto* condition = copy.getComponent<duckCondition>();
  if (condition) condition->duckproduct = true;
  return condition;
}

void applyDuckProgress(duckCondition& copy, const DuckProgress& progress) {
  copy.fullfeed = progress.fullfeed;
  // A save from elsewhere may hold a level or experience the kind cannot have; the duck takes
  // the nearest it can, so feeding goes on levelling it as usual.
  copy.duckLevel = ducklevel::clamped(progress.duckLevel);
  copy.nowexp = ducklevel::clampedExperience(progress.nowexp, copy.maxexp);
  copy.chickOX = progress.chickOX;
  if (progress.chickOX) {
    copy.changeChick();
  } else if (ducklevel::grown(copy.duckLevel) && copy.walker) {
    copy.walker->showGrown();
  }
}

}  // namespace game

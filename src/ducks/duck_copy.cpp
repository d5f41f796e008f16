#include "ducks/duck_copy.hpp"

#include "ducks/duck.hpp"
#include "ducks/duck_condition.hpp"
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
  copy.duckLevel = progress.duckLevel;
  copy.nowexp = progress.nowexp;
  copy.chickOX = progress.chickOX;
  if (progress.duckLevel > 3 && copy.walker) copy.walker->changeduck();
  if (progress.chickOX) copy.changeChick();
}

}  // namespace game

/*
 * Finds, places, copies and removes the icon in a slot or box place; moved and copied icons get
 * the same lift and are switched on.
 */
#include "items/box/box_icons.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "items/box/boxmanager.hpp"

namespace game::boxicons {

engine::GameObject* iconIn(const engine::GameObject& holder) {
  const auto& children = holder.children();
  // Starts at 1 because child 0 is the count label; a holder with nothing but its label gives
  // null, which removeFrom takes as nothing to do.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (!children[i]->isDestroyed()) return children[i];
  return nullptr;
}

void moveInto(engine::GameObject& icon, engine::GameObject& holder) {
  icon.setParent(&holder);
  icon.setLocalPosition({0, boxmanager::kIconLift, 0});
  icon.setActive(true);
}

engine::GameObject* copyInto(const engine::GameObject& icon, engine::GameObject& holder) {
  if (!icon.prefab()) return nullptr;
  engine::GameObject& copy = engine::instantiate(icon.prefab(), holder);
  copy.setLocalPosition({0, boxmanager::kIconLift, 0});
  copy.setActive(true);
  return &copy;
}

void removeFrom(engine::GameObject& holder) {
  if (engine::GameObject* icon = iconIn(holder)) holder.scene().destroy(*icon);
}

}  // namespace game::boxicons

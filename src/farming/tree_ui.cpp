/*
 * Passes the one timer panel from tree to tree, clearing UIbool on the tree that loses it.
 */
#include "farming/tree_ui.hpp"

#include "engine/scene/game_object.hpp"
#include "farming/appletree.hpp"

namespace game {

void treeUI::backclick() {
  if (engine::GameObject* shown = tree.get()) {
    if (auto* owner = shown->getComponent<appletree>()) owner->UIbool = false;
  }
  hadTree_ = false;
  gameObject().setActive(false);
  if (drag != nullptr) drag->setActive(true);
}

void treeUI::click_button() {}

void treeUI::showFor(appletree& shown) {
  engine::GameObject* before = tree.get();
  if (before != nullptr && before != &shown.gameObject()) {
    if (auto* other = before->getComponent<appletree>()) other->UIbool = false;
  }
  tree.reset(&shown.gameObject());
  hadTree_ = true;
}

void treeUI::update(float) {
  // An empty ref could also mean no tree was ever shown; hadTree_ tells the two apart, and
  // backclick clears it.
  if (hadTree_ && !tree) backclick();
}

}  // namespace game

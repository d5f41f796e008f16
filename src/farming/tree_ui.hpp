#pragma once
// The controller of the tree timer panel, shared by every tree, with the same rules as the crop
// panel: one tree at a time writes the label, and the panel closes itself when its tree leaves
// the field (taken back into the inventory, cleared).
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class appletree;

class treeUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tree;  // the tree whose panel is open
  engine::GameObject* drag = nullptr;    // the camera drag controller

  void backclick();     // the close control
  void click_button();  // a second control that does nothing

  // Our own: hands the panel to `shown`, taking it from the tree that had it.
  void showFor(appletree& shown);
  void update(float dt) override;

 private:
  bool hadTree_ = false;
};

}  // namespace game

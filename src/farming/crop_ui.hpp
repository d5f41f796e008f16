#pragma once
// The controller of the crop timer panel, shared by every crop. It remembers which crop it shows;
// closing it stops that crop writing its time and lets the camera follow drags again. Opening it
// for another crop first takes the panel from the crop before, so only one crop ever writes the
// label, and if the crop it shows leaves the field (harvested, cleared) the panel closes itself
// rather than go on pointing at nothing.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class seeditem;

class cropUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cropobj;  // the crop whose panel is open
  engine::GameObject* drag = nullptr;       // the camera drag controller

  void Click();  // the close control

  // Our own: hands the panel to `crop`, taking it from the crop that had it.
  void showFor(seeditem& crop);
  void update(float dt) override;

 private:
  bool hadCrop_ = false;
};

}  // namespace game

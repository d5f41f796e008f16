#pragma once
// A widget that stands over a point of the field: each frame it moves to where the field camera
// shows that point, so a small panel stays over its crop or tree while the camera eases home.
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace game {

class WorldPin : public engine::Component {
 public:
  engine::Vec3 world{};  // the field point this widget stands over

  void place(engine::Vec3 point);  // sets the point and moves there at once
  void update(float dt) override;

 private:
  void follow();
};

}  // namespace game

#pragma once
// A colour test button: pressing it paints its own image pure red, which shows at a glance that
// a press reached the button.
#include "engine/scene/component.hpp"

namespace game {

class testbutton1 : public engine::Component {
 public:
  void click();
};

}  // namespace game

#pragma once
// The HUD feed counter. Spenders compare, change feednum, then call feednumdef.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace game {

class feeding : public engine::Component {
 public:
  engine::Text* itemnumtext = nullptr;
  std::int32_t feednum = 0;

  // Shows feednum in plain decimal.
  void feednumdef();
};

}  // namespace game

#pragma once
// The HUD gem counter. Spenders compare, change gemnum, then call gemnumdef.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace game {

class Gem : public engine::Component {
 public:
  engine::Text* gemnumtext = nullptr;
  std::int32_t gemnum = 0;

  // Shows gemnum in plain decimal.
  void gemnumdef();
};

}  // namespace game

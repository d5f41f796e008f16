#pragma once
// The HUD coin counter. Spenders compare, change moneynum, then call feednumdef.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace game {

class money : public engine::Component {
 public:
  engine::Text* itemnumtext = nullptr;
  std::int32_t moneynum = 0;

  // Shows moneynum in plain decimal.
  void feednumdef();
};

}  // namespace game

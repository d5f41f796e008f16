#pragma once
// The HUD gem counter. Spenders compare first, then change it through add(), which refreshes
// the label and keeps the count within its 32-bit range.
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
  // Adds (or with a negative change takes away) and refreshes; the counter stops at its
  // limits instead of wrapping round.
  void add(std::int64_t change);
};

}  // namespace game

#pragma once
// A two-page switcher: one of its two pages shows at a time, a forward button turns to the
// second and a back button to the first. Turning past either end does nothing.
#include <array>
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Winddirector : public engine::Component {
 public:
  std::int32_t pagenum = 0;
  std::array<engine::GameObject*, 2> Wbox{};

  void start() override;
  void Wdirect();  // shows page pagenum, hides the other
};

// The forward button.
class windbutton1 : public engine::Component {
 public:
  engine::GameObject* direct = nullptr;  // carries the Winddirector
  void windbutton();
};

// The back button.
class windbutton2 : public engine::Component {
 public:
  engine::GameObject* direct = nullptr;
  void windbutton();
};

}  // namespace game

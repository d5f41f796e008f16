#pragma once
// The duck panel's backdrop: a tap on it closes the panel, and the duck the panel showed may
// walk again.
#include "ducks/duck_panel_port.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class background : public engine::Component, public DuckBackdropPort {
 public:
  static constexpr float kCloseDelay = 0.05f;

  engine::GameObject* X = nullptr;          // the duck panel (its container) that closes
  engine::Ref<engine::GameObject> duck;     // the duck the panel shows

  void Xback();
  void InvokeClickX();

  void belongTo(game::duck& shown) override;
};

}  // namespace game

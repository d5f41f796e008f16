#pragma once
// The farming tool button on the heads-up display. A press makes the tool the chosen item, so
// the next tap on a ground tile waters it and a tap on watered ground clears it; the inventory's
// own choice and its frames stay as they were. While the tool is in hand the button wears a frame.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class FarmingToolChoice;

class axescript : public engine::Component {
 public:
  std::int32_t Playeritem = 0;                        // cleared at start; nothing reads it
  FarmingToolChoice* rayCamera_Playeritem = nullptr;  // the dispatcher

  // Our own wiring.
  engine::GameObject* inHand = nullptr;  // the frame shown while the tool is chosen
  engine::Sound* clickSound = nullptr;

  void start() override;
  void update(float dt) override;
  void axeClick();
};

struct ToolButton {
  engine::GameObject* button = nullptr;
  axescript* tool = nullptr;
};

// The button stands on the heads-up root, left of the quick bar.
ToolButton buildToolButton(engine::GameObject& hud, FarmingToolChoice& dispatcher);

}  // namespace game

#pragma once
// The small timer panel shared by all crops (and another shared by all trees): a see-through
// backdrop over the whole screen as child 0 (a tap anywhere off the bubble closes it), the bubble
// as child 1 and its close cross as child 2, both stood over the object, and the time label as
// child 3 a little higher. Hidden until a growing crop or a bare tree is tapped.
#include <string>

#include "engine/core/vec.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class WorldPin;

struct TimerPanel {
  engine::GameObject* root = nullptr;
  engine::GameObject* backdrop = nullptr;  // child 0
  engine::GameObject* bubble = nullptr;    // child 1
  engine::GameObject* close = nullptr;     // child 2
  engine::Text* label = nullptr;           // on child 3
  engine::Button* backdropButton = nullptr;
  engine::Button* closeButton = nullptr;   // the cross on child 2
};

// The panel's controller gives both buttons their closing action.
TimerPanel buildTimerPanel(engine::GameObject& pageCanvas, std::string name);

// Shows the panel with children 1 and 2 over `parts` and child 3 over `label`, popping them in.
void openTimerPanel(engine::GameObject& panel, engine::Vec3 parts, engine::Vec3 label);

// The label (child 3) of a timer panel, or null.
engine::Text* timerLabelOf(engine::GameObject* panel);

}  // namespace game

#pragma once
// What edit mode shows: the edit button among the play controls, and while edit mode is on a
// banner across the top with a tinted frame round the screen and the button that ends it; the
// hold controls that float by a held object (put down, turn, back into the inventory, and the
// notice that the inventory has no room); the inventory-full page.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class objectDrag;

struct EditModePage {
  engine::GameObject* playControls = nullptr;  // holds the edit button; hidden in edit mode
  engine::Button* editButton = nullptr;
  engine::GameObject* endbutton = nullptr;
  engine::Button* endButton = nullptr;
  engine::GameObject* banner = nullptr;        // banner and frame
  engine::GameObject* dragUI = nullptr;        // children 1-4 the hold controls, 5 the notice
  engine::Button* putDown = nullptr;
  engine::Button* turn = nullptr;
  engine::Button* putAway = nullptr;
  engine::GameObject* invenFull = nullptr;
  engine::Button* invenFullOk = nullptr;
};

// `hud` is the heads-up root, `pages` the canvas for pop-up pages. Wires every control to
// `editMode` and hands it the parts it shows and hides.
EditModePage buildEditModePage(engine::GameObject& hud, engine::GameObject& pages,
                               objectDrag& editMode);

}  // namespace game

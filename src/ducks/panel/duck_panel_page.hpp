#pragma once
// The duck panel page: a see-through backdrop over the whole screen (a tap on it closes the
// panel), the panel on the right half (the camera stops beside the tapped duck, so the duck
// stays in view on the left) and the sale question above both. The container holds all three;
// the shown duck fills the panel and tints its four coloured parts and the backdrop.
#include <array>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class background;
class duckfeedslider;
class feeding;
class money;
struct DuckSceneLinks;

struct DuckPanelPage {
  engine::GameObject* container = nullptr;  // `duckUIparent`: shown first, hidden on close
  engine::GameObject* backdrop = nullptr;   // carries `background`
  game::background* closer = nullptr;
  engine::GameObject* panel = nullptr;      // `duckUI`: carries `duckfeedslider`
  duckfeedslider* slider = nullptr;
  std::array<engine::GameObject*, 4> colours{};  // `color` .. `color4`, children 0..3 of the panel
  engine::GameObject* ducksprite = nullptr;
  engine::GameObject* sellpage = nullptr;
  engine::Button* feedButton = nullptr;
  engine::Button* sellButton = nullptr;
  engine::Button* composeButton = nullptr;
  engine::Button* sellAccept = nullptr;
  engine::Button* sellCancel = nullptr;
};

DuckPanelPage buildDuckPanelPage(engine::GameObject& pages, feeding* feedUI, money* coins);

// What every duck copy needs to know of the page.
void linkDuckPanel(const DuckPanelPage& page, DuckSceneLinks& links);

}  // namespace game

#pragma once
// The duck panel page: a see-through backdrop over the whole screen (a tap on it closes the
// panel), the panel on the right half (the camera stops beside the tapped duck, so the duck
// stays in view on the left) and the sale question above both. The container holds all three;
// the shown duck fills the panel and tints its four coloured parts and the backdrop.
#include <array>
#include <string_view>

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
  engine::Button* closeButton = nullptr;    // the cross in the panel's corner
  engine::GameObject* feedLack = nullptr;   // the notice when the feed runs short
};

// The feed-lack notice reads `feedLackText` (the farm takes it from its page texts).
DuckPanelPage buildDuckPanelPage(engine::GameObject& pages, feeding* feedUI, money* coins,
                                 std::string_view feedLackText);

// What every duck copy needs to know of the page.
void linkDuckPanel(const DuckPanelPage& page, DuckSceneLinks& links);

}  // namespace game

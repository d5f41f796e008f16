#pragma once
// The welcome-back page's widgets: a dim cover over the farm, a card with the title, the time
// away, five lines (a picture and two short lines of words each) and one OK button.
#include <vector>

#include "save/cycle/welcome_back.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct WelcomeBackPage {
  static constexpr std::size_t kRowCount = 5;

  engine::GameObject* page = nullptr;    // the cover, hidden until the greeting
  engine::GameObject* window = nullptr;  // the card
  engine::Text* subtitle = nullptr;
  std::vector<WelcomeBack::Row> rows;
  engine::Button* ok = nullptr;
};

WelcomeBackPage buildWelcomeBackPage(engine::GameObject& pageCanvas);

// Hands the page's parts to the component and its OK button to the component's close.
void wireWelcomeBackPage(const WelcomeBackPage& page, WelcomeBack& welcome);

}  // namespace game

#pragma once
// The two pages of the version check: the update page (update or quit) and the one-time notice
// about this update (confirm). Both are built hidden on the page canvas and wired to their
// components by the caller.
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class NewUpdateAlert;
class UpdateCheck;

struct UpdatePages {
  engine::GameObject* updatePage = nullptr;
  engine::Button* update = nullptr;  // opens the store page
  engine::Button* quit = nullptr;
  engine::GameObject* noticePage = nullptr;
  engine::Button* confirm = nullptr;
};

struct UpdateTexts {
  std::string_view question;  // on the update page
  std::string_view notice;    // on the notice page
};

UpdatePages buildUpdatePages(engine::GameObject& pageCanvas, const UpdateTexts& texts);

// Hands the pages to the check and the notice and binds their buttons.
void wireUpdatePages(const UpdatePages& pages, UpdateCheck& check, NewUpdateAlert& alert);

}  // namespace game

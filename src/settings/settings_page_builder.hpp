#pragma once
// The settings page's widgets: a dim cover, a card with the title and a close cross, the two
// switch rows, the "save now" row with its answer line, and the version at the foot.
#include "settings/settings_page.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

struct SettingsPageParts {
  engine::GameObject* page = nullptr;
  engine::GameObject* window = nullptr;
  SettingsPage::Switch soundEffects;
  SettingsPage::Switch music;
  engine::Text* saveStatus = nullptr;
  engine::Text* versionText = nullptr;
  engine::Button* close = nullptr;
  engine::Button* soundEffectsButton = nullptr;
  engine::Button* musicButton = nullptr;
  engine::Button* saveNow = nullptr;
};

SettingsPageParts buildSettingsPage(engine::GameObject& pageCanvas);

// Hands the parts to the component and its controls to the component's operations.
void wireSettingsPage(const SettingsPageParts& parts, SettingsPage& settings);

}  // namespace game

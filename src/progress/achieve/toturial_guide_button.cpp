/*
 * Turns the achievement guide's pages one by one and stores that it was read when the last is
 * closed.
 */
#include "progress/achieve/toturial_guide_button.hpp"

#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/platform/settings.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void ToturialGuideButton::achieveGuideButton() {
  if (normalSound != nullptr) normalSound->play();
  engine::GameObject& page = gameObject();
  page.setActive(false);
  engine::GameObject* pages = page.parent();
  // Page 0 opens child 1, so myNum must match the page's place among its siblings.
  engine::GameObject* next = pages != nullptr ? pages->child(static_cast<size_t>(myNum) + 1) : nullptr;
  if (next != nullptr) next->setActive(true);
}

void ToturialGuideButton::lastButton() {
  if (normalSound != nullptr) normalSound->play();
  game().settings().setInt(kAchieveGuideSetting, 1);
  gameObject().setActive(false);
}

}  // namespace game

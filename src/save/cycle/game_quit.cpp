#include "save/cycle/game_quit.hpp"

#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

engine::GameObject* GameQuit::page() const { return gameObject().child(0); }

void GameQuit::awake() { hasBackKey_ = game().platformName() == kBackKeyPlatform; }

void GameQuit::update(float dt) {
  (void)dt;
  if (!hasBackKey_) return;
  // Held, not pressed: cancelling while the key is still down brings the page back next frame.
  if (!game().input().backKeyHeld()) return;
  if (engine::GameObject* confirm = page()) confirm->setActive(true);
}

void GameQuit::quit() { game().quit(); }

void GameQuit::quitBack() {
  if (engine::GameObject* confirm = page()) confirm->setActive(false);
}

}  // namespace game


#include "common/page_show.hpp"

#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

void playSound(engine::Sound* sound) {
  if (sound != nullptr) sound->play();
}

void openPage(engine::GameObject* page, engine::GameObject* window) {
  if (page == nullptr || window == page) {
    if (window != nullptr) engine::popIn(*window);
    return;
  }
  // A cover that an earlier pop left small would let touches through around it.
  engine::killTweens(*page, true);
  page->setLocalScale({1, 1, 1});
  page->setActive(true);
  if (window != nullptr) engine::popIn(*window);
}

}  // namespace game

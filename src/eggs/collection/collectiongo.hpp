#pragma once
// A button that opens the collection book: the book's own control on the heads-up display, and
// the buttons of the new-kind pages, which open it on the kind just met. Every way in sets the
// series and its tabs first, so the pages turned afterwards never mix the two series.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class CafeBtnDirect;
class CollectionMenu;
class CollectionPage;
class butondirect;

class collectiongo : public engine::Component {
 public:
  static constexpr float kOpenDelay = 0.1f;

  engine::GameObject* collectbook = nullptr;
  butondirect* buttonfolder = nullptr;
  CafeBtnDirect* cafeStampFol = nullptr;
  CollectionMenu* collectMenu = nullptr;
  engine::GameObject* secretPage = nullptr;   // the secret and pudding announcement page
  CollectionPage* collectionPageMinus = nullptr;
  engine::GameObject* ownPage = nullptr;      // the page this button sits on, hidden on the way
  engine::Sound* clickAudio = nullptr;
  std::int32_t ducknum = 0;  // catalogue position of the kind to show

  void collectbuttonClick();
  void invokeGo();
  void Go();
  void invokeSecretGo();
  void secretGo();
  void tutorialGo();

 private:
  void showBasic(std::int32_t position);
  void showCafe(std::int32_t position);
};

}  // namespace game

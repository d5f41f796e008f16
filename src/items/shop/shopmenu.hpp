#pragma once
// The shop panel's four tabs: three of item entries and the egg tab, whose main page leads to
// the basic and the café egg pages. Switching tabs closes any open egg page.
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class shopmenu : public engine::Component {
 public:
  engine::GameObject* square1 = nullptr;  // tab highlights
  engine::GameObject* square2 = nullptr;
  engine::GameObject* square3 = nullptr;
  engine::GameObject* square4 = nullptr;
  engine::GameObject* view1 = nullptr;    // tab contents; the fourth is the egg tab
  engine::GameObject* view2 = nullptr;
  engine::GameObject* view3 = nullptr;
  engine::GameObject* view4 = nullptr;
  engine::GameObject* basicEggPage = nullptr;
  engine::GameObject* cafeEggPage = nullptr;
  engine::Sound* normalsound = nullptr;

  // Our own wiring: the egg tab's main page. Opening an egg page hides it, so the egg tab shows
  // it again whenever it is chosen; otherwise coming back to the tab would show an empty page.
  engine::GameObject* eggMainPage = nullptr;

  void Button1();
  void Button2();
  void Button3();
  void eggBtn();
  void initMenu();

 private:
  void showTab(engine::GameObject* square, engine::GameObject* view);
};

// A button on the egg tab's main page that opens one family's egg page.
class EggPurchasePage : public engine::Component {
 public:
  engine::GameObject* eggMainPage = nullptr;
  engine::GameObject* eggPage = nullptr;
  engine::Sound* duckSound = nullptr;

  void clickBtn();
};

}  // namespace game

#pragma once
// The chick potion's confirmation page. The field's tap dispatcher names the tapped duck and
// asks the page to fill itself; accepting turns that duck into a chick for good (it keeps its
// level, experience, food and production) and spends one potion from the chosen quick slot.
#include <string>

#include "common/tap_targets.hpp"
#include "engine/backend/backend.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChosenItem;

class chickmedicine : public engine::Component, public ChickPotionTap {
 public:
  static constexpr float kCloseDelay = 0.1f;
  static constexpr engine::Color kStartColour{0.81960785f, 0.20784314f, 0.24313726f, 1};

  // The duck the potion is for (`changeduck`, set by the dispatcher through changeduck()).
  engine::Ref<engine::GameObject> changeduckObject;
  std::string duckname;
  engine::GameObject* chickUI = nullptr;  // the duck card
  engine::Color duckcolor = kStartColour;

  // Our own wiring: the parts of the page and its card that the duck's colour and name reach,
  // and the chosen quick-slot item the potion comes out of.
  engine::Image* pageBand = nullptr;      // the page's fourth element
  engine::Image* pageRibbon = nullptr;    // the page's sixth element
  engine::Image* cardBand = nullptr;      // the card's fourth element
  engine::Image* cardPicture = nullptr;
  engine::Text* cardName = nullptr;
  engine::Text* cardQuestion = nullptr;
  ChosenItem* chosen = nullptr;

  // ChickPotionTap: what the dispatcher calls when a duck is tapped with the potion chosen.
  void changeduck(engine::GameObject& duck) override;
  void changeUI() override;

  void changebutton();  // accept: the duck becomes a chick
  void ClickX();
  void invokeClickX();
};

}  // namespace game

#pragma once
// The herd size: how many ducks and eggs the field may hold. It starts at 5 and grows one place
// at a time, bought with coins up to 16 or handed out by medals (which know no top). The control
// fills and shows its confirmation page; the page's accept buys the next place.
#include <array>
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class HerdHint;
class money;

class animalnumup : public engine::Component {
 public:
  static constexpr std::int32_t kStartHerd = 5;
  // Places can be bought up to this size; from here on the control answers "full".
  static constexpr std::int32_t kTopBoughtHerd = 16;

  animalnumup();

  HerdHint* compose = nullptr;              // the composing panel's herd hint
  game::money* money = nullptr;                  // the HUD coin counter
  // `animalnum` is farm-wide: it lives in FarmState (farm->animalnum).
  std::array<std::int32_t, 15> animalprice{};  // price of going from size s to s + 1: [s − 1]
  engine::GameObject* moneylack = nullptr;
  engine::GameObject* full = nullptr;

  // Our own wiring: the confirmation page around this control and its three lines.
  FarmState* farm = nullptr;
  engine::GameObject* page = nullptr;
  engine::Text* priceLine = nullptr;
  engine::Text* nowLine = nullptr;
  engine::Text* nextLine = nullptr;

  void awake() override;

  void animalClick();  // fill and show the confirmation, or "full"
  void Click();        // the confirmation's accept: buy one place
  void ClickX();       // the confirmation's close
  void animalup();     // one place more, free (medal rewards)
  // The saved size, as many free places as it holds above the start: never below 5.
  void restore(std::int32_t saved);

  std::int32_t herdSize() const;
  // The price of the next place, or nothing once the herd is at the top bought size.
  bool nextPrice(std::int32_t& price) const;

 private:
  void tellCompose();
};

// A HUD button that opens a page.
class animalpage : public engine::Component {
 public:
  engine::GameObject* page = nullptr;
  engine::GameObject* button = nullptr;
  std::int32_t animalnum = 0;  // not used

  void animalClick();
};

}  // namespace game

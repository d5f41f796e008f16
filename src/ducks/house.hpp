#pragma once
// The coin house: every producing duck pays into `coin`, which has no upper bound; the house
// shows and pays out at most the cap of its capacity level. Its panel holds the display, the
// collect control, the upgrade confirmation and the answer pages.
#include <array>
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Slider;
class Sound;
class Text;
}  // namespace engine

namespace game {

class money;

class house : public engine::Component {
 public:
  static constexpr int kTopLevel = 7;  // level index 7 is shown as level 8
  static constexpr int kLevelCount = 8;

  house();

  engine::GameObject* coinParticle = nullptr;
  engine::GameObject* particlePos = nullptr;
  engine::GameObject* drag = nullptr;           // the camera-drag handler
  double coin = 0;                              // uncollected coins, uncapped
  money* coinOBJ = nullptr;                     // the HUD coin counter
  engine::GameObject* checkImage = nullptr;     // the upgrade confirmation page
  std::int32_t nowlevel = 0;                    // capacity level index, 0 to 7
  engine::Text* coinText = nullptr;
  engine::Text* maxcoin = nullptr;
  engine::Text* level = nullptr;
  engine::Text* check_coin = nullptr;
  engine::Text* check_level = nullptr;
  engine::Slider* coinSlider = nullptr;
  std::array<std::int32_t, kLevelCount> houselevel{};       // cap per level index
  std::array<std::int32_t, kLevelCount> houselevelprice{};  // upgrade price per level index
  engine::GameObject* moneylack = nullptr;
  engine::GameObject* full = nullptr;
  engine::GameObject* coinPage = nullptr;
  engine::Text* coinPageText = nullptr;
  engine::Sound* clickAudio = nullptr;
  engine::Sound* XAudio = nullptr;

  // The cap of the current level.
  std::int32_t cap() const;
  // What the house shows and what a collection would pay right now.
  std::int32_t payableCoins() const;

  void coinClick();
  void upgradebutton();
  // The confirmation's accept control: pays the price shown, then levels up.
  void acceptUpgrade();
  void houseupgrade();
  void housetext();
  void invokeClickX();
  void background();

  void update(float dt) override;

 private:
  std::int32_t shownCoins_ = -1;  // what coinText holds, so it is rewritten only on change
};

}  // namespace game

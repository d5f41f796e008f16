#pragma once
// A duck's kind values, its own progress and its production. On every fixed step a producing
// duck eats 0.02 s of food time and pays a 180000th of its hourly rate into the coin house;
// without food it lies down hungry and stays put until it is fed.
#include <array>
#include <cstdint>
#include <string>

#include "ducks/duck_levels.hpp"
#include "ducks/house.hpp"
#include "engine/backend/backend.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
class Sound;
}  // namespace engine

namespace game {

class duck;

class duckCondition : public engine::Component {
 public:
  // The rate constant of one step, as the 32-bit float nearest 0.00000555556.
  static constexpr float kCoinsPerStepPerHourlyCoin = 0.00000555556f;
  static constexpr float kHappyGreetingDelay = 0.4f;

  std::string duckname;
  engine::GameObject* duckUI = nullptr;        // the duck panel
  engine::GameObject* duckUIparent = nullptr;  // its container, shown first
  std::int32_t duckGold_h = 0;
  std::int32_t duckLevel = 1;
  std::int32_t duckprice = 0;
  std::int32_t duckcomposeprice = 0;
  std::int32_t mynum = 0;
  std::int32_t maxexp = 1;
  std::int32_t nowexp = 0;
  std::int32_t duckeat = 0;
  std::int32_t feed = 0;                       // food capacity, seconds
  float fullfeed = 0;                          // food time left, seconds
  std::int32_t duckcode = 0;
  engine::GameObject* color = nullptr;         // four panel parts tinted with topcolor
  engine::GameObject* color2 = nullptr;
  engine::GameObject* color3 = nullptr;
  engine::GameObject* color4 = nullptr;
  engine::Color topcolor;
  engine::GameObject* background = nullptr;    // the panel's backdrop
  engine::GameObject* ducksprite = nullptr;    // the duck's picture on the panel
  house* coinObj = nullptr;
  bool duckproduct = false;
  bool chickOX = false;
  engine::Animator* duckani = nullptr;
  engine::Sound* chickAudio1 = nullptr;
  engine::Sound* chickAudio2 = nullptr;
  engine::Sound* chickAudio3 = nullptr;
  engine::Sound* duckAudio1 = nullptr;
  engine::Sound* duckAudio2 = nullptr;
  engine::Sound* duckAudio3 = nullptr;

  // Wired by the duck template: the wandering behaviour on the same object and the two
  // pictures the panel shows.
  duck* walker = nullptr;
  std::string chickPicture;
  std::string grownPicture;

  bool isChick() const { return !ducklevel::grown(duckLevel) || chickOX; }

  // One fixed step of a producing duck: it eats and pays (see feeddef).
  void step() {
    if (duckproduct) feeddef();
  }
  void feeddef() {
    if (fullfeed <= 0) {
      chickdead();
      return;
    }
    fullfeed -= engine::kFixedStep;
    // The product is formed in 32-bit floats and only then widened into the house's total.
    const float earned = static_cast<float>(duckGold_h) * kCoinsPerStepPerHourlyCoin;
    if (coinObj) coinObj->coin += static_cast<double>(earned);
  }
  void chickdead();
  void duckinfo();
  void chickclick();
  void happyduck();
  void changeChick();
  void childnumdef();

  void fixedUpdate() override;

 private:
  void setMoveint(int value);
};

}  // namespace game

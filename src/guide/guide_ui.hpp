#pragma once
// One guide of the guide book: its pages are its children, in order; the last page carries the
// reward button, a mark saying the reward was taken and the close button. The reward is paid
// once for good: a flag in the stored settings remembers it across restarts.
#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class money;
class Gem;

class guideUI : public engine::Component {
 public:
  std::int32_t nownum = 0;
  bool rewardcheck = false;                   // the reward has been paid
  std::int32_t rewardnum = 0;                 // the reward amount
  std::int32_t guidenum = 0;                  // the number of pages
  engine::GameObject* rewardtext = nullptr;   // "… 받았어요!"
  engine::GameObject* pagebutton = nullptr;   // the next button
  engine::GameObject* pagebutton2 = nullptr;  // the previous button
  money* Money = nullptr;
  game::Gem* Gem = nullptr;
  engine::Sound* XAudio = nullptr;

  // Our own wiring.
  engine::GameObject* takenMark = nullptr;    // on the last page: the reward is already taken
  engine::GameObject* indexMark = nullptr;    // on the guide's card in the index: the same
  engine::Sound* rewardAudio = nullptr;
  std::string rewardKey;                      // the stored setting that remembers the payment

  void awake() override;  // takes the remembered payment
  void start() override;

  void rewardmoney();
  void rewardGem();
  void exit();

  // Page `index` (a child), or null.
  engine::GameObject* page(std::int32_t index) const;
  // The last page came into view: the mark shows when the reward is already taken.
  void lastPageShown();
  // Whether the reward is taken, in this run or an earlier one.
  bool rewardTaken() const;

 private:
  bool payOnce();  // true when this call is the one that pays
};

}  // namespace game

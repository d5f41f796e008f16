#pragma once
// One achievement. It counts progress towards its target; the first time the count reaches the
// target it is earned: the farm's medal count rises, a token waits on the claim queue of the
// detail pane, the list's marker lights up and, at more than 7 and at 20 medals, a house step
// becomes due. Counting goes on after that; earning never happens twice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class left;

class medal : public engine::Component {
 public:
  // The house grows a step at more than this many medals, and again at kSecondHouseStep.
  static constexpr std::int32_t kFirstHouseStepAbove = 7;
  static constexpr std::int32_t kSecondHouseStep = 20;

  // `medalcount` is farm-wide: it lives in FarmState (farm->medalcount).
  game::left* left = nullptr;  // the detail pane, which also holds the claim queue
  std::string name;
  std::string condition;
  std::string reward1txt, reward2txt;
  bool istrue = false;       // earned
  bool rewardcheck = false;  // reward claimed
  std::int32_t percentage = 0;
  std::int32_t maxnum = 1;   // target count, above 0
  std::int32_t nownum = 0;
  std::vector<std::int32_t> codelist;
  std::int32_t num1 = 0, num2 = 0;
  std::int32_t reward1 = 0, reward2 = 0;
  float posY = 0;
  float defaultPosY = 0;

  // Our own wiring: the scene's class-wide values, and the medal's look in its list (set when
  // the achievement window is built; a medal counts without them).
  FarmState* farm = nullptr;
  std::string picture;                  // the medal's picture
  std::string badge;                    // the rosette it is shown on
  engine::GameObject* mask = nullptr;   // the cover over the picture until it is earned
  engine::Text* percentText = nullptr;  // "{percentage}%"

  void awake() override;  // defaultPosY from the mask

  void nowCount(std::int32_t num);  // add to the count, then the earn test
  void nowPercent();                // percentage from the count, without the earn test
  void isTrue();                    // the earn test
  void maskMedal();                 // the earn test, then the look in the list
  void setMedalPos();               // the mask back to where it was made
  void setPosY();                   // remember where the mask is now
  void ClickMedal();                // show this medal in the detail pane
};

}  // namespace game

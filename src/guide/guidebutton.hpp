#pragma once
// The page control of the guide book: turns the open guide's pages with its next and previous
// buttons. The last page is page count − 1; next stops there and hides itself.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class guideUI;

class guidebutton : public engine::Component {
 public:
  std::int32_t nownum = 0;                  // the page shown, from 0
  std::int32_t guidepagenum = 0;            // the open guide's page count
  engine::GameObject* guidelist = nullptr;  // the guides, in index order
  std::int32_t guidenum = 0;                // the open guide, 0 to 6
  engine::Sound* plusAudio = nullptr;
  engine::Sound* minusAudio = nullptr;

  void start() override;

  void plusbutton();
  void minusbutton();

  guideUI* openGuide() const;
  // The page now shown is the last one: the guide shows its taken mark, next goes away.
  void arriveAtLastPage();
};

}  // namespace game

#pragma once
// One page of the achievement page's own guide. The pages are siblings in page order; a page's
// button either turns to the next sibling or, on the last page, remembers that the guide has
// been read so it never comes back on its own.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class Sound;
}

namespace game {

// The stored setting that says the guide has been read (absent: show it on the next opening).
inline constexpr const char* kAchieveGuideSetting = "isAchieveTutorial";

class ToturialGuideButton : public engine::Component {
 public:
  std::int32_t myNum = 0;                  // this page's index among its siblings
  engine::Sound* normalSound = nullptr;

  void achieveGuideButton();  // next page
  void lastButton();          // guide read: "isAchieveTutorial" = 1
};

}  // namespace game

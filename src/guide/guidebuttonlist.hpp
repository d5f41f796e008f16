#pragma once
// The guide book's index: one button per guide opens it on its first page.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class guidebuttonlist : public engine::Component {
 public:
  static constexpr int kGuideCount = 7;

  engine::GameObject* pagebutton = nullptr;  // the page control (carries guidebutton)
  engine::GameObject* guidelist = nullptr;   // the seven guides, in index order
  engine::Sound* normalsound = nullptr;

  void guide1() { openGuide(1); }
  void guide2() { openGuide(2); }
  void guide3() { openGuide(3); }
  void guide4() { openGuide(4); }
  void guide5() { openGuide(5); }
  void guide6() { openGuide(6); }
  void guide7() { openGuide(7); }

  // Each time the book opens, every card shows whether its guide's reward is already taken.
  void onEnable() override;

  // Opens guide k (1 to 7).
  void openGuide(std::int32_t k);
};

}  // namespace game

#pragma once
// The windmill's recipe: 4 carrots (12) and 5 peaches (15), each from one stack big enough,
// buy 350 feed.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class InventoryChoice;

class feed2 : public engine::Component {
 public:
  static constexpr std::int32_t kCarrot = 12;
  static constexpr std::int32_t kPeach = 15;
  static constexpr std::int32_t kCarrots = 4;
  static constexpr std::int32_t kPeaches = 5;
  static constexpr std::int32_t kFeed = 350;

  InventoryChoice* Raycamera = nullptr;
  bool carrot = false;                   // a carrot stack of at least 4 was found
  bool peach = false;                    // a peach stack of at least 5 was found
  engine::GameObject* feedUI = nullptr;  // holder of the feed counter
  std::int32_t invennum1 = 0;            // the carrot slot found
  std::int32_t invennum2 = 0;            // the peach slot found

  void Calick_feed1();
  void feed();
};

}  // namespace game

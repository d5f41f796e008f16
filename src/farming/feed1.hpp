#pragma once
// The windmill's general conversion: a set number of units of any crop produce (codes 11..16)
// buys a set amount of feed. Produce is taken from the lowest slots first, whole stacks at a
// time; the last stack touched gives only what is still needed.
#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class InventoryChoice;

inline constexpr std::int32_t kFirstProduceCode = 11;
inline constexpr std::int32_t kLastProduceCode = 16;

class feed1 : public engine::Component {
 public:
  InventoryChoice* Raycamera = nullptr;   // its slot list gives the 18 inventory slots
  engine::GameObject* feedUI = nullptr;   // holder of the feed counter
  std::int32_t plusnum = 0;               // feed one conversion gives
  std::int32_t maxnum = 0;                // produce units one conversion takes
  std::int32_t feednum1 = 0;              // units still to take during a conversion
  engine::Sound* normalAudio = nullptr;

  void Click_feed1();
  bool invencheck();
  void invenfeed();

  // Our own: the produce the check counts (one stack per code), for the page's caption.
  std::int32_t countedProduce() const;
};

}  // namespace game

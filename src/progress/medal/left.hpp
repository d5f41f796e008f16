#pragma once
// The medal detail pane of the achievement window. Besides showing the chosen medal it keeps
// the claim queues and the house-step flags, because an earned medal must leave its token and
// its house step somewhere even while the window has never been opened. The pane's widgets and
// its claim operations join these fields when the window is built.
#include <cstdint>
#include <queue>

#include "engine/scene/component.hpp"

namespace game {

class left : public engine::Component {
 public:
  std::queue<std::int32_t> rewardQ;      // one token (1) per earned, unclaimed medal
  std::queue<std::int32_t> rewardPageQ;  // reward kinds whose pages are still to be shown
  bool has8HouseUpgrade = false;         // the 8-medal house step has been granted
  bool has20HouseUpgrade = false;        // the 20-medal house step has been granted
  bool isHouseUpgrade = false;           // a house step waits for the next claim

  static constexpr std::int32_t kRewardToken = 1;
};

}  // namespace game

#include "progress/medal/medal.hpp"

#include "common/farm_state.hpp"
#include "engine/scene/game_object.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal_parent.hpp"

namespace game {

void medal::nowCount(std::int32_t num) {
  nownum += num;
  nowPercent();
  isTrue();
}

void medal::nowPercent() {
  // Worked out in 32-bit floats and cut toward zero, so 25 of 10 reads 250 and nothing caps it.
  const float share = static_cast<float>(nownum) / static_cast<float>(maxnum) * 100.0f;
  percentage = static_cast<std::int32_t>(share);
}

void medal::isTrue() {
  if (percentage < 100 || istrue) return;
  istrue = true;
  if (farm != nullptr) ++farm->medalcount;
  if (left != nullptr) left->rewardQ.push(game::left::kRewardToken);
  if (engine::GameObject* list = gameObject().parent()) {
    if (auto* parent = list->getComponent<MedalParent>(); parent && parent->notice)
      parent->notice->setActive(true);
  }
  if (left == nullptr || farm == nullptr) return;
  // One pending flag for both steps: two that come due before the next claim count as one.
  if (!left->has8HouseUpgrade && farm->medalcount > kFirstHouseStepAbove) {
    left->isHouseUpgrade = true;
    left->has8HouseUpgrade = true;
  }
  if (!left->has20HouseUpgrade && farm->medalcount >= kSecondHouseStep) {
    left->isHouseUpgrade = true;
    left->has20HouseUpgrade = true;
  }
}

}  // namespace game

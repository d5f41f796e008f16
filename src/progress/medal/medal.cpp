#include "progress/medal/medal.hpp"

#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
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
  // The HUD button's red dot comes on at once, not only at the next start.
  if (left != nullptr && left->rewardNotice != nullptr) left->rewardNotice->setActive(true);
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

void medal::awake() {
  if (mask != nullptr) defaultPosY = mask->localPosition().y;
}

void medal::maskMedal() {
  isTrue();
  if (percentText != nullptr) percentText->setText(fmt::format("{}%", percentage));
  if (istrue && mask != nullptr) mask->setActive(false);
}

void medal::setMedalPos() {
  if (mask == nullptr) return;
  const engine::Vec3 at = mask->localPosition();
  mask->setLocalPosition({at.x, defaultPosY, at.z});
}

void medal::setPosY() {
  if (mask != nullptr) posY = mask->localPosition().y;
}

void medal::ClickMedal() {
  if (left != nullptr) left->showMedal(*this);
}

}  // namespace game

/*
 * Shows the chosen medal in the detail pane and pays out its rewards. showMedal copies the medal
 * into the pane, and Clickreward then works from those copies, writing the claimed flag back to
 * the medal. Each slot is paid at once, while its page waits in a queue: the first page opens with
 * the claim, and closing a page calls rewardPageOn for the next. The claim also drops one token
 * from rewardQ, applies a waiting house step and refreshes the lists' markers.
 */
#include "progress/medal/left.hpp"

#include <algorithm>
#include <fmt/format.h>

#include "catalog/item_catalog.hpp"
#include "catalog/medal_catalog.hpp"
#include "common/farm_state.hpp"
#include "ducks/feeding.hpp"
#include "ducks/gem.hpp"
#include "ducks/herd/animalnumup.hpp"
#include "ducks/house.hpp"
#include "ducks/house_up_effect.hpp"
#include "ducks/money.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_parent.hpp"

namespace game {
namespace {

namespace reward = catalog::reward;

constexpr const char* kClaimed = "받았어요!";
constexpr const char* kClaim = "보상받기!";

// Tells which reward kinds get a page. A new kind has to be added here, in claimSlot and in
// rewardPageOn alike; left out here it would be paid without a page.
bool hasPage(std::int32_t kind) {
  switch (kind) {
    case reward::kCoins:
    case reward::kGems:
    case reward::kFeed:
    case reward::kCropUnlock:
    case reward::kItemUnlock:
    case reward::kHouseUpgrade:
    case reward::kHerdPlace:
      return true;
    default:
      return false;
  }
}

void setText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value);
}

}  // namespace

void left::Clickreward() {
  // The pane's own copy of the flags decides, so a second tap on a claimed medal pays nothing.
  if (chooseMedal == nullptr || !istrue || rewardcheck) return;
  claimSlot(num1, reward1);
  claimSlot(num2, reward2);
  if (goodSound != nullptr) goodSound->play();
  rewardPageOn();
  rewardcheck = true;
  // The medal itself must be marked before refreshListNotices, which reads the medals rather than
  // the pane; otherwise the list's marker would still count this one.
  chooseMedal->rewardcheck = true;
  removeData();
  setText(claimText, kClaimed);
  medalCountHouseUp();
  refreshListNotices();
}

void left::claimSlot(std::int32_t kind, std::int32_t amount) {
  switch (kind) {
    case reward::kCoins: coinReward(amount); break;
    case reward::kGems: gemReward(amount); break;
    case reward::kFeed: feedReward(amount); break;
    case reward::kCropUnlock: cropLockReward(codelist); break;
    case reward::kItemUnlock: itemLockReward(codelist); break;
    case reward::kHouseUpgrade: houseUpReward(); break;
    case reward::kHerdPlace: duckNumUpReward(); break;
    default: break;
  }
  // Kinds without a page stay out of both queues. The others push an amount even when their page
  // shows none, so the two queues keep equal length: coins 500 and then a house step queue two
  // kinds and two amounts.
  if (!hasPage(kind)) return;
  rewardPageQ.push(kind);
  rewardPageAmounts.push(amount);
}

void left::rewardPageOn() {
  if (rewardPageQ.empty()) return;
  // Takes one page per call, in slot order. Unlock pages read the pane's current codelist, not a
  // queued copy, so they depend on the chosen medal staying the same until they are shown.
  const std::int32_t kind = rewardPageQ.front();
  rewardPageQ.pop();
  std::int32_t amount = 0;
  if (!rewardPageAmounts.empty()) {
    amount = rewardPageAmounts.front();
    rewardPageAmounts.pop();
  }
  switch (kind) {
    case reward::kCoins: coinRewardPage(amount); break;
    case reward::kGems: gemRewardPage(amount); break;
    case reward::kFeed: feedRewardPage(amount); break;
    case reward::kCropUnlock: cropLockPage(codelist); break;
    case reward::kItemUnlock: itemLockPage(codelist); break;
    case reward::kHouseUpgrade: houseUpRewardPage(); break;
    case reward::kHerdPlace: duckNumUpRewardPage(); break;
    default: break;
  }
}

void left::rewardPageOn(engine::GameObject& page) { engine::popIn(page); }

void left::coinReward(std::int32_t amount) {
  if (moneyobj == nullptr) return;
  moneyobj->moneynum += amount;
  moneyobj->feednumdef();
}

void left::gemReward(std::int32_t amount) {
  if (gemobj == nullptr) return;
  gemobj->gemnum += amount;
  gemobj->gemnumdef();
}

void left::feedReward(std::int32_t amount) {
  if (feedobj == nullptr) return;
  feedobj->feednum += amount;
  feedobj->feednumdef();
}

void left::houseUpReward() {
  if (house != nullptr) house->houseupgrade();
}

void left::duckNumUpReward() {
  if (animalup != nullptr) animalup->animalup();
}

// The shop's medal-locked entries open by themselves the next time the shop is opened: they
// read the medal's earned and claimed flags.
void left::cropLockReward(const std::vector<std::int32_t>&) {}
void left::itemLockReward(const std::vector<std::int32_t>&) {}

void left::coinRewardPage(std::int32_t amount) {
  setText(coinLine, fmt::format("코인 x{0}", amount));
  if (coinPage != nullptr) rewardPageOn(*coinPage);
}

void left::gemRewardPage(std::int32_t amount) {
  setText(gemLine, fmt::format("젬 x{0}", amount));
  if (gemPage != nullptr) rewardPageOn(*gemPage);
}

void left::feedRewardPage(std::int32_t amount) {
  setText(feedLine, fmt::format("먹이 x{0}", amount));
  if (feedPage != nullptr) rewardPageOn(*feedPage);
}

void left::cropLockPage(const std::vector<std::int32_t>& codes) {
  fillUnlockIcons(codes);
  if (unlockPage != nullptr) rewardPageOn(*unlockPage);
}

void left::itemLockPage(const std::vector<std::int32_t>& codes) {
  fillUnlockIcons(codes);
  if (unlockPage == nullptr) return;
  // Crop unlocks pop this same page in, so a tween may still be running on it; stopping it and
  // resetting the scale shows the page at full size at once.
  engine::killTweens(*unlockPage);
  unlockPage->setLocalScale({1, 1, 1});
  unlockPage->setActive(true);
}

void left::fillUnlockIcons(const std::vector<std::int32_t>& codes) {
  if (iconRow == nullptr || iconTemplate == nullptr) return;
  for (engine::GameObject* icon : iconRow->children()) scene().destroy(*icon);
  const engine::Vec2 size = iconTemplate->rect().sizeDelta;
  for (const std::int32_t code : codes) {
    // A code outside the catalogue has no picture to show; it is left out rather than guessed.
    if (itemDataList == nullptr || !itemDataList->hasCode(code)) continue;
    engine::GameObject& icon = engine::createWidget(*iconRow, fmt::format("icon{}", code), size);
    icon.addComponent<engine::Image>(itemDataList->byCode(code).picture).raycastTarget = false;
  }
  // The row lays its icons side by side, centred.
  const auto& icons = iconRow->children();
  std::vector<engine::GameObject*> staying;
  // Icons destroyed above can still be among the children, and counting them would push the new
  // row off centre.
  for (engine::GameObject* icon : icons)
    if (!icon->isDestroyed()) staying.push_back(icon);
  const float pitch = size.x * 1.15f;
  // Starts half the row's width to the left. Three icons 100 wide have a pitch of 115 and stand at
  // -115, 0 and 115; a single icon stands at 0. The empty case subtracts nothing, as the unsigned
  // size would wrap below zero.
  float x = -pitch * static_cast<float>(staying.size() - (staying.empty() ? 0 : 1)) / 2;
  for (engine::GameObject* icon : staying) {
    icon->setLocalPosition({x, 0, 0});
    x += pitch;
  }
}

void left::houseUpRewardPage() {
  if (house != nullptr) {
    // Clamped so that the lower index cannot fall below 0: level 0 is treated as 1 and reads
    // entries 0 and 1.
    const std::int32_t now = std::clamp(house->nowlevel, 1, game::house::kTopLevel);
    setText(houseLine, fmt::format("{0}코인 -> {1}코인", house->houselevel[static_cast<std::size_t>(now - 1)],
                                   house->houselevel[static_cast<std::size_t>(now)]));
  }
  if (housePage != nullptr) rewardPageOn(*housePage);
}

void left::duckNumUpRewardPage() {
  const std::int32_t herd = farm != nullptr ? farm->animalnum : 0;
  // claimSlot has already paid the reward by now, so animalnum is taken as the new size: 6 gives a
  // line from 5 to 6.
  setText(herdLine, fmt::format("{0}마리 -> {1}마리", herd - 1, herd));
  if (herdPage != nullptr) rewardPageOn(*herdPage);
}

void left::changeImg() {
  setText(nameText, name);
  if (picture != nullptr) picture->picture = medalImg;
  setText(conditionText, condition);
  setText(claimText, rewardcheck ? kClaimed : kClaim);
}

// The maximum comes first in the parameters but last on screen: "10" and "3" show as 3/10.
void left::changeNownum(const std::string& maxnum, const std::string& nownum) {
  setText(progressText, fmt::format("{0}/{1}", nownum, maxnum));
}

void left::changeRewardText(const std::string& text1, const std::string& text2) {
  setText(reward1Text, text1);
  setText(reward2Text, text2);
}

void left::removeData() {
  // Tokens are all alike, so it does not matter which medal put the front one there; only the
  // number left decides whether the red dot goes out.
  if (!rewardQ.empty()) rewardQ.pop();
  if (rewardQ.empty() && rewardNotice != nullptr) rewardNotice->setActive(false);
}

void left::medalCountHouseUp() {
  if (!isHouseUpgrade) return;
  if (farm != nullptr) {
    // Both steps can come due before one claim; the house then shows as many steps as were
    // earned instead of losing one.
    const std::int32_t earned = (has8HouseUpgrade ? 1 : 0) + (has20HouseUpgrade ? 1 : 0);
    // With houseLevel 0 and both steps granted, max(1, 2) gives 2; with houseLevel 1 and both
    // granted, max(2, 2) gives 2 as well.
    farm->houseLevel = std::max(farm->houseLevel + 1, earned);
  }
  if (houseShow != nullptr) houseShow->houseUpEffect();
  // Cleared so that the next claim does not raise the house again for the same step.
  isHouseUpgrade = false;
}

void left::showMedal(medal& chosen) {
  name = chosen.name;
  condition = chosen.condition;
  istrue = chosen.istrue;
  rewardcheck = chosen.rewardcheck;
  // Kept as a pointer for the claim to write to, so the medal must outlive its selection.
  chooseMedal = &chosen;
  medalImg = chosen.picture;
  num1 = chosen.num1;
  num2 = chosen.num2;
  reward1 = chosen.reward1;
  reward2 = chosen.reward2;
  codelist = chosen.codelist;
  if (cover != nullptr) cover->setActive(!chosen.istrue);
  // A medal without a badge leaves the previous rosette in place.
  if (badgeImage != nullptr && !chosen.badge.empty()) badgeImage->picture = chosen.badge;
  changeImg();
  changeNownum(fmt::format("{}", chosen.maxnum), fmt::format("{}", chosen.nownum));
  changeRewardText(chosen.reward1txt, chosen.reward2txt);
}

// Recomputes each marker from the medals' flags instead of counting up and down, so it can be
// called at any time. One earned, unclaimed medal is enough to light a list; lists without a
// MedalParent or a marker are passed over.
void left::refreshListNotices() {
  for (engine::GameObject* list : medalLists) {
    if (list == nullptr) continue;
    auto* parent = list->getComponent<MedalParent>();
    if (parent == nullptr || parent->notice == nullptr) continue;
    bool waiting = false;
    for (const engine::GameObject* child : list->children()) {
      const auto* one = child->getComponent<medal>();
      if (one != nullptr && one->istrue && !one->rewardcheck) waiting = true;
    }
    parent->notice->setActive(waiting);
  }
}

}  // namespace game

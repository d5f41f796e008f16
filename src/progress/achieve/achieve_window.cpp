/*
 * Runs the achievement window around the medal lists and keeps its claim markers in step with the
 * medals. At start-up NoticeCheck refills the pane's claim queue from the medals' own flags, and
 * later claims shrink that queue. clickAchive refreshes the medals, turns camera dragging off and
 * shows the window; ClickX turns dragging back on and hides it. MedalListManager shows one medal
 * page at a time, and RewardPageX leads from one queued reward page to the next.
 */
#include "progress/achieve/achieve_window.hpp"
#include "progress/achieve/toturial_guide_button.hpp"

#include <fmt/format.h>

#include "common/farm_state.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/settings.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"

namespace game {
namespace {


// Visits the list's direct children that carry a medal; a null list or a child without one is
// skipped.
template <class F>
void forEachMedal(engine::GameObject* list, F&& visit) {
  if (list == nullptr) return;
  for (engine::GameObject* child : list->children())
    if (auto* one = child->getComponent<medal>()) visit(*one);
}

void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

void NoticeCheck::start() { setNotice(); }

void NoticeCheck::setNotice() {
  if (left == nullptr) return;
  // Emptied first, so a repeated call cannot count a medal twice: two earned, unclaimed medals
  // leave exactly two tokens.
  left->rewardQ = {};
  for (engine::GameObject* list : {medalList1, medalList2, medalList3}) {
    forEachMedal(list, [this](const medal& one) {
      if (one.istrue && !one.rewardcheck) left->rewardQ.push(game::left::kRewardToken);
    });
  }
  setShown(noticeIMG, !left->rewardQ.empty());
  // The inventory's load counts its units into the medals before the medals themselves are
  // restored, which lights markers the saved medals do not warrant: rebuild them from what is
  // really waiting to be claimed.
  left->refreshListNotices();
}

void MedalListManager::plusButton() {
  if (plusSound != nullptr) plusSound->play();
  // Stops at 2, the last index: a press on the third page just shows that page again.
  if (pageNum <= 1) ++pageNum;
  pageOff();
}

void MedalListManager::minusButton() {
  if (minusSound != nullptr) minusSound->play();
  if (pageNum > 0) --pageNum;
  pageOff();
}

void MedalListManager::pageOff() {
  for (engine::GameObject* page : pageArray) setShown(page, false);
  if (pageNum >= 0 && pageNum < static_cast<std::int32_t>(pageArray.size()))
    setShown(pageArray[static_cast<std::size_t>(pageNum)], true);
  if (pageText != nullptr) pageText->setText(fmt::format("{} / {}", pageNum + 1, pageArray.size()));
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i] != nullptr) tabs[i]->picture = static_cast<std::int32_t>(i) == pageNum ? "ui/tab_selected" : "ui/tab";
}

void medaCountScroll::sliderCount() {
  const std::int32_t count = farm != nullptr ? farm->medalcount : 0;
  // The gauge gets the raw count, not a fraction, so the slider's range has to be in medals.
  if (medalSlider != nullptr) medalSlider->setValue(static_cast<float>(count));
  engine::log(fmt::format("{}", count));
}

void achiveGo::clickAchive() {
  // lastButton stores this key, so a guide not read to its last page pops in again at the next
  // opening.
  if (!game().settings().hasKey(kAchieveGuideSetting)) guideOn();
  for (engine::GameObject* list : {medallist, medallist2, medallist3})
    forEachMedal(list, [](medal& one) { one.maskMedal(); });
  if (normalSound != nullptr) normalSound->play();
  setShown(drag, false);
  setShown(achive, true);
  if (medalSlider != nullptr) medalSlider->sliderCount();
  if (middle != nullptr) middle->setText(fmt::format("{}", farm != nullptr ? farm->medalcount : 0));
}

void achiveGo::guideOn() {
  if (achieveGuide != nullptr) engine::popIn(*achieveGuide);
}

void achiveGo::initTutorialCheck() { game().settings().deleteKey(kAchieveGuideSetting); }

void achiveX::ClickX() {
  for (engine::GameObject* list : {medallist, medallist2, medallist3})
    forEachMedal(list, [](medal& one) { one.setMedalPos(); });
  setShown(drag, true);
  setShown(achive, false);
}

// The window stays up, with camera dragging off, until the delayed ClickX runs.
void achiveX::invokeClickX() { engine::invoke(*this, kCloseDelay, &achiveX::ClickX); }

void RewardPageX::check() {
  if (XAudio != nullptr) XAudio->play();
  // Hidden first: when the next page is this same page (two coin rewards), showing it again
  // must not be undone by the hide.
  setShown(page, false);
  // Does nothing once the page queue is empty, so closing the last reward page opens no other.
  if (rewardpage != nullptr) rewardpage->rewardPageOn();
}

void Achivenotice::noticeMove() {
  if (notice == nullptr) return;
  // y and z are kept, so the marker swings along x alone, between its present place and kSwingTo.
  const engine::Vec3 at = notice->localPosition();
  engine::tweenLocalPosition(*notice, {kSwingTo, at.y, at.z}, kSwingSeconds)
      .setLoops(-1, engine::LoopType::PingPong);
}

}  // namespace game

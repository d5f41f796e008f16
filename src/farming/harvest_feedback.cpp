/*
 * Gives a harvest its sound and burst, and a refused one its sound and a timed notice.
 * buildHarvestFeedback makes one burst and one notice, which later harvests and refusals reuse by
 * moving or showing them again. Either can be absent when its parent object was not supplied, and
 * the methods then do just the remaining part.
 */
#include "farming/harvest_feedback.hpp"

#include "common/page_parts.hpp"
#include "ducks/burst_effect.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kNoticeSize{1100, 200};
constexpr engine::Vec2 kNoticeCentre{0, 330};
constexpr engine::Vec2 kBurstSize{2.0f, 2.0f};

}  // namespace

void HarvestFeedback::harvested(engine::Vec3 at) {
  if (harvestSound != nullptr) harvestSound->play();
  if (burst == nullptr) return;
  // The shared burst is moved before its trigger is set, so it plays at the plant just harvested.
  // A plant at height 2 gets it at 2.6.
  burst->setPosition({at.x, at.y + kBurstLift, at.z});
  if (auto* animator = burst->getComponent<engine::Animator>()) animator->setTrigger("trigger");
}

void HarvestFeedback::inventoryFull() {
  // Played before the notice is looked for, so a refusal is heard even when there is no notice to
  // show.
  if (fullSound != nullptr) fullSound->play();
  if (notice == nullptr) return;
  notice->setActive(true);
  engine::popIn(*notice);
  // A second refusal while it shows keeps it up for the full time again.
  engine::cancelInvoke(*this, &HarvestFeedback::hideNotice);
  // Refusals at 0 and 1.5 seconds hide the notice at 3.5. Without the cancel, the first call would
  // hide it at 2.
  engine::invoke(*this, kNoticeSeconds, &HarvestFeedback::hideNotice);
}

void HarvestFeedback::hideNotice() {
  if (notice != nullptr) notice->setActive(false);
}

// The component and both sounds live on the holder, while burst and notice hang under the parents
// passed in. A null parent leaves the matching pointer null.
HarvestFeedback& buildHarvestFeedback(engine::GameObject& holder, const HarvestFeedbackParts& parts) {
  auto& feedback = holder.addComponent<HarvestFeedback>();
  feedback.harvestSound = &holder.addComponent<engine::Sound>("harvest");
  feedback.fullSound = &holder.addComponent<engine::Sound>("denied");
  if (parts.fieldRoot != nullptr)
    feedback.burst = &buildBurstEffect(*parts.fieldRoot, "harvestBurst", "fx/burst_harvest", kBurstSize);
  if (parts.pageCanvas != nullptr) {
    engine::GameObject& notice =
        engine::createWidget(*parts.pageCanvas, "inventoryFullNotice", kNoticeSize, kNoticeCentre);
    // A notice, not a page: it lets every touch through and goes away by itself.
    auto& face = notice.addComponent<engine::Image>("ui/panel");
    face.raycastTarget = false;
    pageparts::addText(notice, "message", "가방이 가득 찼어요!", 58, {1000, 80}, {0, 34});
    pageparts::addText(notice, "hint", "빈칸을 만들고 다시 거둬 주세요.", 40, {1000, 60}, {0, -40});
    notice.setActive(false);
    feedback.notice = &notice;
  }
  return feedback;
}

}  // namespace game

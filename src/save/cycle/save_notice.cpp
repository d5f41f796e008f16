/*
 * Shows the banner and schedules its own hide() after kShowSeconds; with no banner set, nothing
 * happens at all.
 */
#include "save/cycle/save_notice.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {

void SaveNotice::show() {
  if (banner == nullptr) return;
  banner->setActive(true);
  engine::invoke(*this, kShowSeconds, &SaveNotice::hide);
}

void SaveNotice::hide() {
  if (banner != nullptr) banner->setActive(false);
}

}  // namespace game
